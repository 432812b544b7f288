#pragma once

#include "game/animators/TweenAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Resizes an interface element: its size relative to its anchors goes to
// AnimationSizeDelta() and back to the size it had when it was created, 0.4 s each way,
// then rests 1 s.
class UIRectTransformSizeDeltaAnimator : public engine::Cloneable<UIRectTransformSizeDeltaAnimator, TweenAnimator> {
 public:
  HF_DESIGNER_FIELDS(UIRectTransformSizeDeltaAnimator);

  void Awake() override;

  const engine::Vector2& AnimationSizeDelta() const { return _animationSizeDelta; }
  void SetAnimationSizeDelta(const engine::Vector2& sizeDelta) { _animationSizeDelta = sizeDelta; }
  const engine::Vector2& SourceSizeDelta() const { return _sourceSizeDelta; }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
  bool HasElement() const override { return static_cast<bool>(_rectTransform); }
  float AppendCycle(engine::Sequence& cycle) override;
  void AppendRestore(engine::Sequence& restore) override;

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Vector2 _sourceSizeDelta;
  engine::Vector2 _animationSizeDelta;
};

}  // namespace game
