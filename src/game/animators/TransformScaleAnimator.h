#pragma once

#include "game/animators/ScalePulseAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/scene/Fields.h"

namespace game {

// Breathes a scene object: its scale grows to 1.04 x 1.04 and back, 0.4 s each (OutSine),
// then rests 1 s, a cycle of 1.8 s.
class TransformScaleAnimator : public engine::Cloneable<TransformScaleAnimator, ScalePulseAnimator<engine::Transform>> {
 public:
  HF_DESIGNER_FIELDS(TransformScaleAnimator);

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
};

inline void TransformScaleAnimator::DeclareFields(engine::Fields<TransformScaleAnimator>& fields) {
  fields.Inherit<ScalePulseAnimator<engine::Transform>>();
}

}  // namespace game
