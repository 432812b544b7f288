#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Ease.h"

namespace game {

// One drift step of a world pop-up: how far it moves, with a random offset per axis,
// along which ease and in which window of the pop-up's timeline.
struct PoolWorldUIImageAndTextPositionAnimatorData {
  HF_DESIGNER_STRUCT(PoolWorldUIImageAndTextPositionAnimatorData);

  enum class BufferType {
    BetweenBothValues,  // uniform between the two values, both ends included
    EitherValue,        // one of the two values, with equal chances
  };
  HF_DESCRIBE_NESTED_ENUM(BufferType, BetweenBothValues, EitherValue)

  // The owning animator's total duration, kept here by validation.
  float TotalDuration = 0.0f;
  engine::Vector3 TargetPosition;
  // Kept for the designer's records; the buffers below always apply.
  bool _randomBufferEnabled = false;
  BufferType RandomBufferType = BufferType::BetweenBothValues;
  engine::Vector2 RandomXBufferPosition;
  engine::Vector2 RandomYBufferPosition;
  engine::Vector2 RandomZBufferPosition;
  engine::Ease TargetPositionEase = engine::Ease::Linear;
  // x: when the step starts, y: when it ends, from the start of the timeline.
  engine::Vector2 TargetPositionDuration;

  // The random offset of one step: X, then Y, then Z, one draw each.
  engine::Vector3 DrawRandomOffset() const;
  // TargetPosition plus a fresh random offset.
  engine::Vector3 DrawMove() const { return TargetPosition + DrawRandomOffset(); }

 private:
  float DrawAxis(const engine::Vector2& buffer) const;
};

}  // namespace game
