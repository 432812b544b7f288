#pragma once

#include "game/animators/TweenAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"

namespace game {

// Fades the label on its object to AnimationAlpha() (half opacity by default) and back
// to the opacity it had when it was created, 0.4 s each way, then rests 1 s.
class UITextAlphaAnimator : public engine::Cloneable<UITextAlphaAnimator, TweenAnimator> {
 public:
  HF_DESIGNER_FIELDS(UITextAlphaAnimator);

  void Awake() override;

  float AnimationAlpha() const { return _animationAlpha; }
  void SetAnimationAlpha(float alpha) { _animationAlpha = alpha; }
  float SourceAlpha() const { return _sourceAlpha; }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
  bool HasElement() const override { return static_cast<bool>(_text); }
  float AppendCycle(engine::Sequence& cycle) override;
  void AppendRestore(engine::Sequence& restore) override;

 private:
  engine::Ref<engine::Text> _text;
  float _sourceAlpha = 1.0f;
  float _animationAlpha = 0.5f;
};

}  // namespace game
