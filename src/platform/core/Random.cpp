#include "platform/core/Random.h"

namespace engine {

float Random::Value() {
  // 24 random bits mapped onto [0, 1] so that both 0 and 1 can come out.
  const uint32_t bits = _engine() >> 8;
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  const uint64_t draw = (static_cast<uint64_t>(_engine()) * span) >> 32;
  return static_cast<int>(min + static_cast<int64_t>(draw));
}

}  // namespace engine
