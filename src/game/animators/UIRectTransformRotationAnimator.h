#pragma once

#include "game/animators/TweenAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Tilts an interface element: its rotation goes to AnimationRotation() (35 degrees about
// z by default) and back to the rotation it had when it was created, each the short way
// round, 0.4 s each, then rests 1 s.
class UIRectTransformRotationAnimator : public engine::Cloneable<UIRectTransformRotationAnimator, TweenAnimator> {
 public:
  HF_DESIGNER_FIELDS(UIRectTransformRotationAnimator);

  void Awake() override;

  const engine::Vector3& AnimationRotation() const { return _animationRotation; }
  void SetAnimationRotation(const engine::Vector3& rotation) { _animationRotation = rotation; }
  // Each angle in [0, 360).
  const engine::Vector3& SourceRotation() const { return _sourceRotation; }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
  bool HasElement() const override { return static_cast<bool>(_rectTransform); }
  float AppendCycle(engine::Sequence& cycle) override;
  void AppendRestore(engine::Sequence& restore) override;

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Vector3 _sourceRotation;
  engine::Vector3 _animationRotation{0.0f, 0.0f, 35.0f};
};

}  // namespace game
