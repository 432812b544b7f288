/*
 * Checks colour gradients and number curves, both of which blend linearly between timed keys and
 * hold the last key's value beyond it. The tests also fix what an empty one gives: white for a
 * gradient and 1 for a curve, values that change nothing when multiplied in.
 */
#include <gtest/gtest.h>

#include "platform/render/Curve.h"
#include "platform/render/Gradient.h"

namespace {

using engine::Color;
using engine::Gradient;

void ExpectColor(const Color& expected, const Color& actual) {
  EXPECT_NEAR(expected.r, actual.r, 1e-5f);
  EXPECT_NEAR(expected.g, actual.g, 1e-5f);
  EXPECT_NEAR(expected.b, actual.b, 1e-5f);
  EXPECT_NEAR(expected.a, actual.a, 1e-5f);
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsOutsideThem) {
  // Keys given out of order, the last one past 1.
  const Gradient gradient{{Color(0, 0, 1, 1), 1.5f}, {Color(1, 0, 0, 1), 0.2f}, {Color(0, 1, 0, 0), 0.6f}};
  struct Case {
    float time;
    Color expected;
  };
  // Once sorted, the keys are red at 0.2, green at 0.6 and blue at 1, since 1.5 is clamped. So 0.8
  // lies halfway between green and blue; unclamped it would be only 0.2 / 0.9 of the way.
  for (const Case& c : {Case{-1.0f, {1, 0, 0, 1}}, Case{0.0f, {1, 0, 0, 1}}, Case{0.2f, {1, 0, 0, 1}},
                        Case{0.4f, {0.5f, 0.5f, 0, 0.5f}}, Case{0.6f, {0, 1, 0, 0}}, Case{0.8f, {0, 0.5f, 0.5f, 0.5f}},
                        Case{1.0f, {0, 0, 1, 1}}, Case{7.0f, {0, 0, 1, 1}}}) {
    SCOPED_TRACE(c.time);
    ExpectColor(c.expected, gradient.Evaluate(c.time));
  }
}

TEST(GradientTest, EmptyIsWhiteAndOneKeyIsConstant) {
  ExpectColor(Color::White(), Gradient{}.Evaluate(0.3f));
  const Gradient single{{Color(0.2f, 0.4f, 0.6f, 0.8f), 0.5f}};
  ExpectColor({0.2f, 0.4f, 0.6f, 0.8f}, single.Evaluate(0.0f));
  ExpectColor({0.2f, 0.4f, 0.6f, 0.8f}, single.Evaluate(1.0f));
}

TEST(GradientTest, CurveBlendsLinearly) {
  const engine::Curve curve{{0.0f, 1.0f}, {0.5f, 3.0f}, {1.0f, 0.0f}};
  // 0.25 is halfway from 1 up to 3, and 0.75 is halfway from 3 down to 0.
  EXPECT_FLOAT_EQ(2.0f, curve.Evaluate(0.25f));
  EXPECT_FLOAT_EQ(1.5f, curve.Evaluate(0.75f));
  EXPECT_FLOAT_EQ(0.0f, curve.Evaluate(2.0f));
  EXPECT_FLOAT_EQ(3.0f, curve.MaxValue());
  EXPECT_FLOAT_EQ(1.0f, engine::Curve{}.Evaluate(0.5f));
}

}  // namespace
