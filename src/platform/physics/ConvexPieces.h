#pragma once

#include <span>
#include <vector>

#include "platform/core/Vector2.h"

namespace engine {

// Cuts a simple polygon (either winding, any shape) into convex pieces the physics
// engine can hold: the polygon itself when it is convex with at most `maxVertices`
// corners, triangles otherwise. Repeated and collinear corners are dropped first.
class ConvexPieces {
 public:
  // Pieces are written one after another into `vertices` (counter-clockwise), their
  // corner counts into `pieceSizes`. False (and nothing written) when the outline
  // encloses no area or crosses itself.
  static bool Decompose(std::span<const Vector2> outline, int maxVertices, std::vector<Vector2>& vertices,
                        std::vector<int>& pieceSizes);

 private:
  static std::vector<Vector2> CleanOutline(std::span<const Vector2> outline);
  static void DropCollinear(std::vector<Vector2>& ring);
  static bool IsConvex(const std::vector<Vector2>& ring);
  static bool ClipEars(std::vector<Vector2> ring, std::vector<Vector2>& vertices, std::vector<int>& pieceSizes);
};

}  // namespace engine
