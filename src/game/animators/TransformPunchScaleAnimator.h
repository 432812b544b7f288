/*
 * Binds the shared punch-scale animator to a plain transform: the base template runs the
 * animation, and this class adds only a designer name and a field list.
 */
#pragma once

#include "game/animators/PunchScaleAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/scene/Fields.h"

namespace game {

// Punches a scene object's scale by 0.05 over 0.4 s (OutSine), every 1.45 s.
class TransformPunchScaleAnimator
    : public engine::Cloneable<TransformPunchScaleAnimator, PunchScaleAnimator<engine::Transform>> {
 public:
  HF_DESIGNER_FIELDS(TransformPunchScaleAnimator);

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
};

inline void TransformPunchScaleAnimator::DeclareFields(engine::Fields<TransformPunchScaleAnimator>& fields) {
  // The base's fields are the whole list, as this class declares none.
  fields.Inherit<PunchScaleAnimator<engine::Transform>>();
}

}  // namespace game
