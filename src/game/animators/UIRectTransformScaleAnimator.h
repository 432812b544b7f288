#pragma once

#include "game/animators/ScalePulseAnimator.h"
#include "platform/core/Component.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Breathes an interface element (a coin or heart icon on a menu): its scale grows to
// 1.04 x 1.04 and back, 0.4 s each (OutSine), then rests 1 s, a cycle of 1.8 s.
class UIRectTransformScaleAnimator
    : public engine::Cloneable<UIRectTransformScaleAnimator, ScalePulseAnimator<engine::RectTransform>> {
 public:
  HF_DESIGNER_FIELDS(UIRectTransformScaleAnimator);

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
};

inline void UIRectTransformScaleAnimator::DeclareFields(engine::Fields<UIRectTransformScaleAnimator>& fields) {
  fields.Inherit<ScalePulseAnimator<engine::RectTransform>>();
}

}  // namespace game
