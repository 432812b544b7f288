#include "platform/core/RoutineFrameAllocator.h"

#include <array>
#include <new>

namespace engine {

namespace {
constexpr std::size_t ClassSize = 64;
constexpr std::size_t ClassCount = 64;  // frames up to 4 KiB are recycled
// Frames of a size are fetched from the heap this many at a time: a busy moment that has
// more routines running than ever before (a burst of popups over the score counting up)
// then takes frames that are already there instead of going to the heap for each.
constexpr std::size_t FramesPerBlock = 32;

struct FreeNode {
  FreeNode* next;
};
// Blocks are chained so that they stay reachable for as long as the program runs.
struct alignas(std::max_align_t) BlockHeader {
  BlockHeader* next;
};
std::array<FreeNode*, ClassCount> g_freeLists{};
BlockHeader* g_blocks = nullptr;

std::size_t ClassOf(std::size_t size) { return (size + ClassSize - 1) / ClassSize; }

void Refill(std::size_t cls) {
  const std::size_t frameSize = cls * ClassSize;
  auto* block = static_cast<BlockHeader*>(::operator new(sizeof(BlockHeader) + frameSize * FramesPerBlock));
  block->next = g_blocks;
  g_blocks = block;
  auto* frames = reinterpret_cast<unsigned char*>(block + 1);
  for (std::size_t i = FramesPerBlock; i-- > 0;) {
    auto* node = reinterpret_cast<FreeNode*>(frames + i * frameSize);
    node->next = g_freeLists[cls];
    g_freeLists[cls] = node;
  }
}
}  // namespace

void* RoutineFrameAllocator::Allocate(std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls == 0 || cls >= ClassCount) return ::operator new(size);
  if (!g_freeLists[cls]) Refill(cls);
  FreeNode* node = g_freeLists[cls];
  g_freeLists[cls] = node->next;
  return node;
}

void RoutineFrameAllocator::Deallocate(void* pointer, std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls == 0 || cls >= ClassCount) {
    ::operator delete(pointer);
    return;
  }
  auto* node = static_cast<FreeNode*>(pointer);
  node->next = g_freeLists[cls];
  g_freeLists[cls] = node;
}

}  // namespace engine
