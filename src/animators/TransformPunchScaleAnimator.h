#pragma once

#include "animators/PunchScaleAnimator.h"
#include "platform/core/Component.h"

namespace game {

// Punches a scene object's scale by 0.05 over 0.4 s (OutSine), every 1.45 s.
class TransformPunchScaleAnimator : public engine::Cloneable<TransformPunchScaleAnimator, PunchScaleAnimator> {
 public:
  TransformPunchScaleAnimator() : Cloneable(false) {}

 protected:
  const char* AnimatorName() const override { return "TransformPunchScaleAnimator"; }
};

}  // namespace game
