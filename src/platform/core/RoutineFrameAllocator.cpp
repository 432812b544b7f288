/*
 * Serves coroutine frames from free lists, one per 64-byte size class, and falls back to the heap
 * for an empty list or a large frame. A returned block goes to the head of its list and is kept
 * for reuse rather than freed. The lists take no lock.
 */
#include "platform/core/RoutineFrameAllocator.h"

#include <array>
#include <new>

namespace engine {

namespace {
constexpr std::size_t ClassSize = 64;
constexpr std::size_t ClassCount = 64;  // frames up to 4 KiB are recycled

// Lives inside the free block itself, so the lists need no memory of their own.
struct FreeNode {
  FreeNode* next;
};
std::array<FreeNode*, ClassCount> g_freeLists{};

// Rounds up: 64 bytes give class 1, 100 bytes give class 2, a 128-byte block.
std::size_t ClassOf(std::size_t size) { return (size + ClassSize - 1) / ClassSize; }
}  // namespace

void* RoutineFrameAllocator::Allocate(std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls >= ClassCount) return ::operator new(size);
  if (FreeNode* node = g_freeLists[cls]) {
    g_freeLists[cls] = node->next;
    return node;
  }
  // Takes the full class size, not `size`, so that any later frame of this class fits the block.
  return ::operator new(cls* ClassSize);
}

// The size must be the one given to Allocate, since it alone picks the list.
void RoutineFrameAllocator::Deallocate(void* pointer, std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls >= ClassCount) {
    ::operator delete(pointer);
    return;
  }
  auto* node = static_cast<FreeNode*>(pointer);
  node->next = g_freeLists[cls];
  g_freeLists[cls] = node;
}

}  // namespace engine
