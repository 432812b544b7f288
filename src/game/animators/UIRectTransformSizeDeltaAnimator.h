#pragma once

#include "game/animators/SizeDeltaProperty.h"
#include "game/animators/ThereAndBackAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Fields.h"

namespace game {

// Resizes an interface element: its size relative to its anchors goes to
// AnimationSizeDelta() and back to the size it had when it was created, 0.4 s each way,
// then rests 1 s.
class UIRectTransformSizeDeltaAnimator
    : public engine::Cloneable<UIRectTransformSizeDeltaAnimator, ThereAndBackAnimator<SizeDeltaProperty>> {
 public:
  HF_DESIGNER_FIELDS(UIRectTransformSizeDeltaAnimator);

  const engine::Vector2& AnimationSizeDelta() const { return _animationSizeDelta; }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
  engine::Vector2 Goal() const override { return _animationSizeDelta; }

 private:
  engine::Vector2 _animationSizeDelta;
};

inline void UIRectTransformSizeDeltaAnimator::DeclareFields(engine::Fields<UIRectTransformSizeDeltaAnimator>& fields) {
  HF_FIELD(_animationSizeDelta);
  fields.Inherit<TweenAnimator>();
}

}  // namespace game
