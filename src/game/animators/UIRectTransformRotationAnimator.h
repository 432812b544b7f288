#pragma once

#include "game/animators/RotationProperty.h"
#include "game/animators/ThereAndBackAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"

namespace game {

// Tilts an interface element: its rotation goes to AnimationRotation() (35 degrees about
// z by default) and back to the rotation it had when it was created (each angle read in
// [0, 360)), each the short way round, 0.4 s each, then rests 1 s.
class UIRectTransformRotationAnimator
    : public engine::Cloneable<UIRectTransformRotationAnimator, ThereAndBackAnimator<RotationProperty>> {
 public:
  HF_DESIGNER_FIELDS(UIRectTransformRotationAnimator);

  const engine::Vector3& AnimationRotation() const { return _animationRotation; }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
  engine::Vector3 Goal() const override { return _animationRotation; }

 private:
  engine::Vector3 _animationRotation{0.0f, 0.0f, 35.0f};
};

inline void UIRectTransformRotationAnimator::DeclareFields(engine::Fields<UIRectTransformRotationAnimator>& fields) {
  HF_FIELD(_animationRotation);
  fields.Inherit<TweenAnimator>();
}

}  // namespace game
