#pragma once

#include "game/animators/Rotation360.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

// The world rotation of an interface element as a tweened property: read as angles in
// [0, 360), each step the short way round.
struct RotationProperty {
  using Target = engine::RectTransform;
  using Value = engine::Vector3;
  static Value Read(const engine::RectTransform& rect) { return Rotation360(rect); }
  static engine::Tween To(engine::RectTransform* rect, const Value& angles, float seconds) {
    return engine::Tweens::Rotate(rect, angles, seconds, engine::RotateMode::Shortest);
  }
};

}  // namespace game
