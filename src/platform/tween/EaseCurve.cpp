/*
 * Maps a tween's progress to its eased value and translates between curves and their names.
 * Evaluate settles both ends first and then picks a formula: the power curves share three helpers,
 * Elastic and BounceOut serve their families, and the others are written in place. Of the shape,
 * Back reads only the overshoot and Elastic only the amplitude and period. Nothing is kept between
 * calls.
 */
#include "platform/tween/EaseCurve.h"

#include <cmath>
#include <utility>

#include "platform/core/Mathf.h"
#include "platform/scene/EnumNames.h"

namespace engine {

namespace {

// The power curves share one shape: In is t^n, Out mirrors it, InOut joins the two halves.
float Power(float t, int n) {
  // The product starts with one factor already in it, so n must be at least 1.
  float result = t;
  for (int i = 1; i < n; ++i) result *= t;
  return result;
}
float PowerIn(float t, int n) { return Power(t, n); }
float PowerOut(float t, int n) { return 1.0f - Power(1.0f - t, n); }
float PowerInOut(float t, int n) {
  // The factor 2^(n-1) makes the first half end at 0.5, where the second begins. For n = 2, t =
  // 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

}  // namespace

float EaseCurve::Evaluate(Ease ease, float t) { return Evaluate(ease, t, Shape{}); }

float EaseCurve::Evaluate(Ease ease, float t, const Shape& shape) {
  // The ends are answered exactly because some formulas miss them: InExpo would give 2^-10 at t =
  // 0. Progress outside 0..1 is held at the ends too, which keeps the square roots of the Circ
  // curves real.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = shape.overshoot;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * Mathf::Pi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * Mathf::Pi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(Mathf::Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return PowerIn(t, 2);
    case Ease::OutQuad:
      return PowerOut(t, 2);
    case Ease::InOutQuad:
      return PowerInOut(t, 2);
    case Ease::InCubic:
      return PowerIn(t, 3);
    case Ease::OutCubic:
      return PowerOut(t, 3);
    case Ease::InOutCubic:
      return PowerInOut(t, 3);
    case Ease::InQuart:
      return PowerIn(t, 4);
    case Ease::OutQuart:
      return PowerOut(t, 4);
    case Ease::InOutQuart:
      return PowerInOut(t, 4);
    case Ease::InQuint:
      return PowerIn(t, 5);
    case Ease::OutQuint:
      return PowerOut(t, 5);
    case Ease::InOutQuint:
      return PowerInOut(t, 5);
    case Ease::InExpo:
      return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Elastic(ease, t, shape);
    case Ease::InBack:
      // The subtracted square wins early on: with the default overshoot, t = 0.5 gives 0.338 -
      // 0.425, about -0.088. OutBack mirrors this to about 1.088.
      return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      const float k = s * 1.525f;
      const float u = 2.0f * t;
      return t < 0.5f ? u * u * ((k + 1.0f) * u - k) / 2.0f
                      : ((u - 2.0f) * (u - 2.0f) * ((k + 1.0f) * (u - 2.0f) + k) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
      // The bounce run backwards and upside down, so the small hops come first.
      return 1.0f - BounceOut(1.0f - t);
    case Ease::OutBounce:
      return BounceOut(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f : (1.0f + BounceOut(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the enum, which then behaves as Linear.
  return t;
}

float EaseCurve::Elastic(Ease ease, float t, const Shape& shape) {
  const float defaultPeriod = ease == Ease::InOutElastic ? 0.45f : 0.3f;
  const float period = shape.period > 0.0f ? shape.period : defaultPeriod;
  // An amplitude below 1 cannot reach the target's distance; it is taken as 1.
  const float amplitude = shape.amplitude < 1.0f ? 1.0f : shape.amplitude;
  // The shift makes amplitude * wave(0) equal -1, so OutElastic starts at 0 and InElastic ends at
  // 1. With amplitude 1 it is a quarter of the period: 0.075 for 0.3.
  const float phase = period / (2.0f * Mathf::Pi) * std::asin(1.0f / amplitude);
  const auto wave = [&](float u) { return std::sin((u - phase) * (2.0f * Mathf::Pi) / period); };
  switch (ease) {
    case Ease::InElastic:
      return -(amplitude * std::pow(2.0f, 10.0f * (t - 1.0f)) * wave(t - 1.0f));
    case Ease::OutElastic:
      return amplitude * std::pow(2.0f, -10.0f * t) * wave(t) + 1.0f;
    default: {
      // Rescales t to -1..1. At u = 0 both branches give 0.5, so the halves join without a jump.
      const float u = 2.0f * t - 1.0f;
      return u < 0.0f ? -0.5f * amplitude * std::pow(2.0f, 10.0f * u) * wave(u)
                      : 0.5f * amplitude * std::pow(2.0f, -10.0f * u) * wave(u) + 1.0f;
    }
  }
}

float EaseCurve::BounceOut(float t) {
  // n is d squared, so the first arc reaches 1 at t = 1/d. Each later arc is a parabola around its
  // own middle, raised so that it touches 1 at both ends: at t = 2/d the second gives 0.25 + 0.75
  // and the third 0.0625 + 0.9375.
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

std::string_view EaseCurve::Name(Ease ease) {
  const std::string_view name = EnumName(ease);
  // A value without a name is called "Linear", in step with the fallback in Evaluate.
  return name.empty() ? "Linear" : name;
}

std::optional<Ease> EaseCurve::FromName(std::string_view name) {
  Ease ease = Ease::Linear;
  if (!TryParseEnum(name, ease)) return std::nullopt;
  return ease;
}

}  // namespace engine
