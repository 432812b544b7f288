#pragma once

#include "game/animators/ScaleProperty.h"
#include "game/animators/ThereAndBackAnimator.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"

namespace game {

// Pulses its object's local scale: x and y to AnimationScale() (the depth stays as it
// was), then back to the scale the object had when it was created, one step each, then
// a rest. The base of the transform and UI rectangle scale animators and the play button;
// Element is engine::RectTransform for those that need an interface element.
template <class Element>
class ScalePulseAnimator : public ThereAndBackAnimator<ScaleProperty<Element>> {
 public:
  static void DeclareFields(engine::Fields<ScalePulseAnimator>& fields) {
    HF_FIELD(_animationScale);
    fields.template Inherit<TweenAnimator>();
  }

  const engine::Vector2& AnimationScale() const { return _animationScale; }

 protected:
  engine::Vector3 Goal() const override { return {_animationScale.x, _animationScale.y, this->SourceValue().z}; }

 private:
  engine::Vector2 _animationScale{1.04f, 1.04f};
};

}  // namespace game
