#pragma once

#include <cstdint>

#include "platform/core/Object.h"

namespace engine {

class Collider2D;

// A collider near one on an apart layer (their boxes, with Box2D's margin, overlap) as
// of the last physics step: the other's generation then (switched off and on since,
// it counts as new), the step it came near, and whether their shapes overlapped.
struct ApartTouch {
  Ref<Collider2D> other;
  uint32_t otherGeneration = 0;
  uint64_t nearSince = 0;
  bool touching = false;
};

}  // namespace engine
