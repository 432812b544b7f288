#pragma once

#include <cstddef>

namespace engine {

// Recycles the memory of finished routines so that starting one in steady play costs
// no trip to the heap. Frames are kept in free lists by size class.
class RoutineFrameAllocator {
 public:
  static void* Allocate(std::size_t size);
  static void Deallocate(void* pointer, std::size_t size);
};

}  // namespace engine
