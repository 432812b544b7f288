#pragma once

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"

namespace game {

// One waypoint of a TransformWorldPositionAnimator: after DelayUntilStart seconds the
// object moves to Position's local coordinates (its place relative to its own parent,
// read as the pass begins) over Duration seconds.
struct TransformWorldPositionAnimatorData {
  engine::Ref<engine::Transform> Position;
  float DelayUntilStart = 0.0f;
  float Duration = 1.0f;
  engine::Ease EaseType = engine::Ease::Linear;
};

}  // namespace game
