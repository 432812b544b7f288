/*
 * Checks easing curves against hand-worked values, then their end points, their names and the
 * parameters that shape the back and elastic curves. A curve is evaluated from its kind, a
 * progress value and optional parameters. The tests share nothing but the constant sample table,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/EaseCurve.h"

namespace {

using engine::Ease;
using engine::EaseCurve;

struct Sample {
  Ease ease;
  float t;
  float expected;
};

// Values of the classic easing equations, worked out by hand.
const Sample kSamples[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.6f, 0.2f},
    {Ease::OutCirc, 0.4f, 0.8f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

// Example for InOutQuad at 0.75: 1 - 2 * 0.25 * 0.25 = 0.875. In and out forms mirror each other,
// so InBack at 0.5 is 1 - 1.0876975 = -0.0876975.
TEST(EaseCurve, MatchesTheClassicEquationsAtSamplePoints) {
  for (const Sample& s : kSamples)
    EXPECT_NEAR(EaseCurve::Evaluate(s.ease, s.t), s.expected, 1e-5f) << EaseCurve::Name(s.ease) << " at " << s.t;
}

TEST(EaseCurve, EveryCurveStartsAtZeroEndsAtOneAndHasARoundTripName) {
  // Relies on the enum running from 0 to InOutBounce without gaps. A curve added after InOutBounce
  // would not be reached unless this bound moves too.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    // The comparison is exact on purpose. The plain InExpo formula gives 2^-10, about 0.001, at
    // progress 0, so the ends need exact values of their own.
    EXPECT_EQ(EaseCurve::Evaluate(ease, 0.0f), 0.0f) << EaseCurve::Name(ease);
    EXPECT_EQ(EaseCurve::Evaluate(ease, 1.0f), 1.0f) << EaseCurve::Name(ease);
    // Out of range progress is held at the ends.
    EXPECT_EQ(EaseCurve::Evaluate(ease, -0.5f), 0.0f) << EaseCurve::Name(ease);
    EXPECT_EQ(EaseCurve::Evaluate(ease, 1.5f), 1.0f) << EaseCurve::Name(ease);
    EXPECT_EQ(EaseCurve::FromName(EaseCurve::Name(ease)), ease);
  }
  // A name that is not known gives no curve instead of a default one.
  EXPECT_FALSE(EaseCurve::FromName("OutBak").has_value());
}

TEST(EaseCurve, BackOutOvershootsTheTargetAndSettles) {
  float peak = 0.0f;
  float peakAt = 0.0f;
  // Samples progress in steps of 0.01, which is fine enough for the 0.02 tolerance on the peak's
  // place. With s = 1.70158 the peak lies at 1 - 2s / (3(s + 1)), about 0.58. At an overshoot of 3
  // the value at 0.6 is already 1 - 4 * 0.064 + 3 * 0.16 = 1.224.
  for (int i = 0; i <= 100; ++i) {
    const float t = static_cast<float>(i) / 100.0f;
    const float v = EaseCurve::Evaluate(Ease::OutBack, t);
    if (v > peak) peak = v, peakAt = t;
  }
  EXPECT_NEAR(peak, 1.1f, 1e-3f);  // the familiar ten per cent
  EXPECT_NEAR(peakAt, 0.58f, 0.02f);
  // A larger overshoot goes further past.
  EXPECT_GT(EaseCurve::Evaluate(Ease::OutBack, 0.6f, {.overshoot = 3.0f}), peak);
}

// Progress 0.225 is the crossing for k = 1. With a period of 0.6 the crossings move to 0.15 and
// 0.45, so the curve is away from the target at 0.225.
TEST(EaseCurve, ElasticPeriodAndAmplitudeShapeTheSpring) {
  // With its default period of 0.3 the out-spring crosses the target at t = 0.075 + 0.15 k.
  EXPECT_NEAR(EaseCurve::Evaluate(Ease::OutElastic, 0.225f), 1.0f, 1e-5f);
  // A longer period crosses later.
  EXPECT_GT(std::fabs(EaseCurve::Evaluate(Ease::OutElastic, 0.225f, {.period = 0.6f}) - 1.0f), 0.01f);
  // A larger amplitude swings further at the first peak.
  EXPECT_GT(EaseCurve::Evaluate(Ease::OutElastic, 0.1f, {.amplitude = 2.0f}),
            EaseCurve::Evaluate(Ease::OutElastic, 0.1f));
}

}  // namespace
