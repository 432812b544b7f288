#pragma once

#include "game/animators/AlphaProperty.h"
#include "game/animators/ThereAndBackAnimator.h"
#include "platform/core/Component.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"

namespace game {

// Fades the label on its object to AnimationAlpha() (half opacity by default) and back
// to the opacity it had when it was created, 0.4 s each way, then rests 1 s.
class UITextAlphaAnimator
    : public engine::Cloneable<UITextAlphaAnimator, ThereAndBackAnimator<AlphaProperty<engine::Text>>> {
 public:
  HF_DESIGNER_FIELDS(UITextAlphaAnimator);

  float AnimationAlpha() const { return _animationAlpha; }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
  float Goal() const override { return _animationAlpha; }

 private:
  float _animationAlpha = 0.5f;
};

inline void UITextAlphaAnimator::DeclareFields(engine::Fields<UITextAlphaAnimator>& fields) {
  HF_FIELD(_animationAlpha).Range(0, 1);
  fields.Inherit<TweenAnimator>();
}

}  // namespace game
