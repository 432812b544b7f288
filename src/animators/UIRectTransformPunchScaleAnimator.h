#pragma once

#include "animators/PunchScaleAnimator.h"
#include "platform/core/Component.h"

namespace game {

// Punches an interface element's scale by 0.05 over 0.4 s (OutSine), every 1.45 s.
class UIRectTransformPunchScaleAnimator
    : public engine::Cloneable<UIRectTransformPunchScaleAnimator, PunchScaleAnimator> {
 public:
  UIRectTransformPunchScaleAnimator() : Cloneable(true) {}

 protected:
  const char* AnimatorName() const override { return "UIRectTransformPunchScaleAnimator"; }
};

}  // namespace game
