/*
 * Describes one drift step to the designer and draws its random offset, one axis at a time, each
 * from its own pair of values. The draws are fresh on each call, so the same step moves
 * differently each time it is played.
 */
#include "game/pool/PoolWorldUIImageAndTextPositionAnimatorData.h"

#include "game/util/RandomExtension.h"
#include "platform/core/Random.h"

namespace game {

void PoolWorldUIImageAndTextPositionAnimatorData::DeclareFields(
    engine::Fields<PoolWorldUIImageAndTextPositionAnimatorData>& fields) {
  HF_FIELD(TargetPosition);
  HF_FIELD(_randomBufferEnabled);
  HF_FIELD(RandomBufferType);
  HF_FIELD(RandomXBufferPosition);
  HF_FIELD(RandomYBufferPosition);
  HF_FIELD(RandomZBufferPosition);
  HF_FIELD(TargetPositionEase);
  HF_FIELD(TargetPositionDuration).Min(0);
}

engine::Vector3 PoolWorldUIImageAndTextPositionAnimatorData::DrawRandomOffset() const {
  const float x = DrawAxis(RandomXBufferPosition);
  const float y = DrawAxis(RandomYBufferPosition);
  const float z = DrawAxis(RandomZBufferPosition);
  return {x, y, z};
}

float PoolWorldUIImageAndTextPositionAnimatorData::DrawAxis(const engine::Vector2& buffer) const {
  // For a pair of (-1, 1) this gives exactly -1 or 1, while the other type can give 0.3.
  if (RandomBufferType == BufferType::EitherValue) return RandomExtension::WeightedBool(0.5f) ? buffer.x : buffer.y;
  return engine::Random::Range(buffer.x, buffer.y);
}

}  // namespace game
