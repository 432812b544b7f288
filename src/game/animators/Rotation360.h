#pragma once

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace game {

// An object's world rotation read the way the rotation animators capture it: each Euler
// angle in [0, 360), so a turn that ended at -360 reads 0 again.
inline engine::Vector3 Rotation360(const engine::Transform& transform) {
  const auto wrap = [](float angle) {
    const float wrapped = std::fmod(angle, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
  };
  const engine::Vector3 angles = transform.EulerAngles();
  return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

}  // namespace game
