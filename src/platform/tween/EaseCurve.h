#pragma once

#include <optional>
#include <string_view>

#include "platform/tween/Ease.h"

namespace engine {

// The formulas behind each Ease (the classic easing equations). Progress t runs from 0
// to 1; every curve gives 0 at t = 0 and 1 at t = 1, and Back and Elastic leave 0..1 in
// between.
class EaseCurve {
 public:
  // How far Back curves overshoot: 1.70158 gives the familiar ten per cent.
  static constexpr float DefaultOvershoot = 1.70158f;
  // Elastic: the swing's height (1 = just reaching the target's distance) and its
  // period as a fraction of the tween; a period of 0 takes the curve's own default
  // (0.3, or 0.45 for InOutElastic).
  static constexpr float DefaultAmplitude = 1.0f;

  struct Shape {
    float overshoot = DefaultOvershoot;
    float amplitude = DefaultAmplitude;
    float period = 0.0f;
  };

  static float Evaluate(Ease ease, float t);
  static float Evaluate(Ease ease, float t, const Shape& shape);

  // Names as designers write them in data files: "Linear", "OutBack", "InOutSine"...
  static std::string_view Name(Ease ease);
  static std::optional<Ease> FromName(std::string_view name);

 private:
  static float Elastic(Ease ease, float t, const Shape& shape);
  static float BounceOut(float t);
};

}  // namespace engine
