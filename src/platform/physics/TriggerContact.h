#pragma once

#include <cstdint>

#include "platform/core/Object.h"

namespace engine {

class Collider2D;

// Two colliders that started to overlap in a physics step, waiting to be delivered
// after it. The generations tell whether either collider was switched off (or off and
// on) since, which ends that overlap.
struct TriggerContact {
  Ref<Collider2D> a;
  Ref<Collider2D> b;
  uint32_t generationA = 0;
  uint32_t generationB = 0;
};

}  // namespace engine
