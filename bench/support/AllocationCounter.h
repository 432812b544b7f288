#pragma once

#include <cstdint>

// Counts every trip to the global heap while counting is on, so a benchmark can
// report the allocations of one frame.
namespace bench {

struct AllocationCounter {
  static void Start();
  static uint64_t Stop();
  static uint64_t Count();
};

}  // namespace bench
