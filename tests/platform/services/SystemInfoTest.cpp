/*
 * Checks that the facts about the machine are present and plausible, since exact values differ
 * between machines, and that the memory figures follow a real allocation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/services/SystemInfo.h"

namespace {

using engine::SystemInfo;

TEST(SystemInfoTest, TheDeviceDescribesItself) {
  EXPECT_FALSE(SystemInfo::OperatingSystem().empty());
  EXPECT_GT(SystemInfo::ProcessorCount(), 0);
  EXPECT_GT(SystemInfo::SystemMemorySize(), 0);
  EXPECT_FALSE(SystemInfo::DeviceModel().empty());
  const std::string& id = SystemInfo::DeviceUniqueIdentifier();
  // An empty identifier is accepted; one that exists must stay the same between calls.
  if (!id.empty()) {
    EXPECT_EQ(id.size(), 64u) << "a digest, never the raw machine id";
    EXPECT_EQ(id, SystemInfo::DeviceUniqueIdentifier());
  }
}

TEST(SystemInfoTest, AllocatedMemoryFollowsTheHeap) {
  const uint64_t before = SystemInfo::TotalAllocatedMemory();
  auto block = std::make_unique<std::vector<char>>(8u << 20, 'x');
  // The block is 8 MiB, and 4,096 bytes of slack absorb small changes elsewhere in the heap.
  EXPECT_GE(SystemInfo::TotalAllocatedMemory(), before + (8u << 20) - 4096);
  EXPECT_GE(SystemInfo::TotalReservedMemory(), SystemInfo::TotalAllocatedMemory() - (1u << 20));
}

}  // namespace
