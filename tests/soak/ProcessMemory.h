#pragma once

namespace soak_test {

// The process's memory, as a long run watches it.
class ProcessMemory {
 public:
  // Bytes handed out by the heap and not yet given back (the sanitizers' allocator's own
  // count under AddressSanitizer, whose quarantine would hide a leak from the resident size).
  static long LiveHeapBytes();
  // The most memory the process has held resident so far (VmHWM).
  static long PeakResidentBytes();
};

}  // namespace soak_test
