#include "game/pool/PoolWorldUIImageAndTextPositionAnimatorData.h"

#include "game/util/RandomExtension.h"
#include "platform/core/Random.h"

namespace game {

void PoolWorldUIImageAndTextPositionAnimatorData::DeclareFields(
    engine::Fields<PoolWorldUIImageAndTextPositionAnimatorData>& fields) {
  using D = PoolWorldUIImageAndTextPositionAnimatorData;
  fields.Add("TargetPosition", &D::TargetPosition);
  fields.Add("_randomBufferEnabled", &D::_randomBufferEnabled);
  fields.Add("RandomBufferType", &D::RandomBufferType);
  fields.Add("RandomXBufferPosition", &D::RandomXBufferPosition);
  fields.Add("RandomYBufferPosition", &D::RandomYBufferPosition);
  fields.Add("RandomZBufferPosition", &D::RandomZBufferPosition);
  fields.Add("TargetPositionEase", &D::TargetPositionEase);
  fields.Add("TargetPositionDuration", &D::TargetPositionDuration).Min(0);
}

engine::Vector3 PoolWorldUIImageAndTextPositionAnimatorData::DrawRandomOffset() const {
  const float x = DrawAxis(RandomXBufferPosition);
  const float y = DrawAxis(RandomYBufferPosition);
  const float z = DrawAxis(RandomZBufferPosition);
  return {x, y, z};
}

float PoolWorldUIImageAndTextPositionAnimatorData::DrawAxis(const engine::Vector2& buffer) const {
  if (RandomBufferType == BufferType::EitherValue) return RandomExtension::WeightedBool(0.5f) ? buffer.x : buffer.y;
  return engine::Random::Range(buffer.x, buffer.y);
}

}  // namespace game
