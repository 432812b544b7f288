/*
 * Reads two memory figures of the running process, the heap in use from the allocator and the peak
 * resident size from the kernel's status text.
 */
#include "soak/ProcessMemory.h"

#include <malloc.h>

#include <cstddef>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' allocator statistics (GCC ships no header for them).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak_test {

long ProcessMemory::LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  // Large blocks are mapped outside the arenas and counted apart, so both figures are needed.
  return static_cast<long>(info.uordblks + info.hblkhd);
#endif
}

long ProcessMemory::PeakResidentBytes() {
  // The value is in kB: "VmHWM:  2048 kB" gives 2048 * 1024 = 2097152 bytes. Without such a line
  // the result is 0.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) * 1024;
  return 0;
}

}  // namespace soak_test
