/*
 * Applies the shared punch-scale animator to interface elements: the base template does the
 * animating, and this class supplies the rectangle type, a name and a field list.
 */
#pragma once

#include "game/animators/PunchScaleAnimator.h"
#include "platform/core/Component.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Punches an interface element's scale by 0.05 over 0.4 s (OutSine), every 1.45 s.
class UIRectTransformPunchScaleAnimator
    : public engine::Cloneable<UIRectTransformPunchScaleAnimator, PunchScaleAnimator<engine::RectTransform>> {
 public:
  HF_DESIGNER_FIELDS(UIRectTransformPunchScaleAnimator);

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
};

inline void UIRectTransformPunchScaleAnimator::DeclareFields(
    engine::Fields<UIRectTransformPunchScaleAnimator>& fields) {
  // Nothing is added here, so a field declared by the base shows up without a change to this
  // class.
  fields.Inherit<PunchScaleAnimator<engine::RectTransform>>();
}

}  // namespace game
