#pragma once

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Ease.h"

namespace game {

// One waypoint of a TransformWorldPositionAnimator: after DelayUntilStart seconds the
// object moves to Position's local coordinates (its place relative to its own parent,
// read as the pass begins) over Duration seconds.
struct TransformWorldPositionAnimatorData {
  HF_DESIGNER_STRUCT(TransformWorldPositionAnimatorData);

  engine::Ref<engine::Transform> Position;
  float DelayUntilStart = 0.0f;
  float Duration = 1.0f;
  engine::Ease EaseType = engine::Ease::Linear;
};

inline void TransformWorldPositionAnimatorData::DeclareFields(
    engine::Fields<TransformWorldPositionAnimatorData>& fields) {
  using S = TransformWorldPositionAnimatorData;
  fields.Add("Position", &S::Position).Required();
  fields.Add("DelayUntilStart", &S::DelayUntilStart).Min(0);
  fields.Add("Duration", &S::Duration).Min(0);
  fields.Add("EaseType", &S::EaseType);
}

}  // namespace game
