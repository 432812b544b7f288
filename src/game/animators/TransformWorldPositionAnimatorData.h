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
  HF_FIELD(Position).Required();
  HF_FIELD(DelayUntilStart).Min(0);
  HF_FIELD(Duration).Min(0);
  HF_FIELD(EaseType);
}

}  // namespace game
