#pragma once

#include <vector>

#include "platform/core/Vector2.h"

namespace engine {

class Collider2D;

// Queries of the engine's 2D physics. A layer mask has bit n set for layer n (the
// GameObject's Layer()); colliders that are off, on inactive objects or scaled to
// nothing are never found. Queries see Transforms as they are at the moment of asking.
class Physics2D {
 public:
  static constexpr int AllLayers = ~0;
  static constexpr int LayerBit(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }

  // Every collider overlapping the circle, each once.
  static std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius, int layerMask = AllLayers);
  // The same into `results` (cleared first) so a caller can keep its buffer; returns the count.
  static int OverlapCircleNonAlloc(const Vector2& point, float radius, std::vector<Collider2D*>& results,
                                   int layerMask = AllLayers);
  // Moves every collider to its Transform now (the physics step does it by itself).
  static void SyncTransforms();

  // The layer collision matrix: colliders on two ignored layers never form a trigger
  // contact (overlap queries still find them). Every pair collides until ignored;
  // ignoring (a, b) ignores (b, a). Contacts the pair has end at the next step; when
  // it may collide again, overlaps that exist then start afresh. Layers are 0..31;
  // others are logged and change nothing.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
