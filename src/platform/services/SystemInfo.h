#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Facts about the device and the game's memory, for the debug overlay and the ad feed.
// Texts the system does not tell come back empty and numbers as 0.
class SystemInfo {
 public:
  // "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0)".
  static const std::string& OperatingSystem();
  static const std::string& ProcessorType();
  static int ProcessorCount();
  // Installed memory in MB.
  static int SystemMemorySize();
  // The maker's name for the machine ("ThinkPad X1 Carbon"), else "PC".
  static const std::string& DeviceModel();
  // A stable identifier of this device for this game: a digest of the system's machine
  // id and the game's name, so the raw machine id never leaves the device. Empty when
  // the system has no machine id.
  static const std::string& DeviceUniqueIdentifier();

  // Heap the game holds from the system, and the part of it in use, in bytes.
  static uint64_t TotalReservedMemory();
  static uint64_t TotalAllocatedMemory();
};

}  // namespace engine
