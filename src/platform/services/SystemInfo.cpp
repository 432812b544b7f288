/*
 * Answers questions about the machine from Linux's own files and system calls, and reports heap
 * use from the allocator. The texts are built on first use in function-local statics and returned
 * by reference, so a later change in the system is not noticed. The numbers are asked for again at
 * each call. A file that cannot be read counts as an empty line, which the text functions pass on
 * or replace with a fallback.
 */
#include "platform/services/SystemInfo.h"

#include <malloc.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <fstream>
#include <string_view>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's heap statistics (its allocator_interface.h, declared here
// because not every toolchain ships the header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" size_t __sanitizer_get_heap_size();
#define HF_SANITIZER_HEAP 1
#endif

#include "platform/services/Application.h"
#include "platform/services/Sha256.h"

namespace engine {

namespace {

std::string Trimmed(std::string text) {
  // Quotes are stripped like blanks because os-release may write its values in quotes.
  const auto notSpace = [](char c) { return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '"'; };
  while (!text.empty() && !notSpace(text.back())) text.pop_back();
  size_t start = 0;
  while (start < text.size() && !notSpace(text[start])) ++start;
  return text.substr(start);
}

std::string FirstLine(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return Trimmed(line);
}

// The value of the first "key<separator>value" line of a file.
std::string ValueOf(const char* path, std::string_view key, char separator) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(key)) continue;
    const size_t at = line.find(separator);
    // Only blanks may stand between key and separator, so "model" would not match a "model name"
    // line. The value runs from the first separator to the end of the line and may contain more of
    // them.
    if (at != std::string::npos && Trimmed(line.substr(key.size(), at - key.size())).empty())
      return Trimmed(line.substr(at + 1));
  }
  return {};
}

}  // namespace

const std::string& SystemInfo::OperatingSystem() {
  static const std::string text = [] {
    std::string name = ValueOf("/etc/os-release", "PRETTY_NAME", '=');
    utsname kernel{};
    if (uname(&kernel) == 0) {
      const std::string kernelText = std::string(kernel.sysname) + " " + kernel.release;
      name = name.empty() ? kernelText : name + " (" + kernelText + ")";
    }
    return name;
  }();
  return text;
}

const std::string& SystemInfo::ProcessorType() {
  static const std::string text = ValueOf("/proc/cpuinfo", "model name", ':');
  return text;
}

int SystemInfo::ProcessorCount() { return static_cast<int>(std::thread::hardware_concurrency()); }

int SystemInfo::SystemMemorySize() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // totalram counts blocks of mem_unit bytes: 4194304 blocks of 4096 bytes give 16384 MB. The
  // product is formed in 64 bits because it would overflow an int.
  return static_cast<int>(static_cast<uint64_t>(info.totalram) * info.mem_unit / (1024 * 1024));
}

const std::string& SystemInfo::DeviceModel() {
  static const std::string text = [] {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? std::string("PC") : product;
  }();
  return text;
}

const std::string& SystemInfo::DeviceUniqueIdentifier() {
  static const std::string text = [] {
    const std::string machine = FirstLine("/etc/machine-id");
    // The product name is part of the hashed text, so renaming the product changes the identifier
    // on every device.
    return machine.empty() ? std::string() : Sha256::Hex(machine + "/" + std::string(Application::ProductName()));
  }();
  return text;
}

// Checked builds run on the sanitizer's own allocator, which glibc's statistics do not see.
uint64_t SystemInfo::TotalReservedMemory() {
#ifdef HF_SANITIZER_HEAP
  return __sanitizer_get_heap_size();
#else
  const struct mallinfo2 info = mallinfo2();
  // arena leaves out the large blocks that malloc maps one by one; hblkhd adds them.
  return info.arena + info.hblkhd;
#endif
}

uint64_t SystemInfo::TotalAllocatedMemory() {
#ifdef HF_SANITIZER_HEAP
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  // A mapped block is in use as long as it exists, so hblkhd counts in full here too.
  return info.uordblks + info.hblkhd;
#endif
}

}  // namespace engine
