#pragma once

#include <span>
#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

// A filled outline (the object's local units, plus the offset), convex or not, such
// as a basket's bowl. Held as convex pieces; an outline that crosses itself or
// encloses nothing is refused with a log line and touches nothing.
class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
 public:
  PolygonCollider2D();
  const std::vector<Vector2>& Points() const { return _points; }
  // False (with a log line) when the outline cannot be used.
  bool SetPoints(std::span<const Vector2> points);
  int PieceCount() const { return static_cast<int>(_pieceSizes.size()); }

 protected:
  bool HasArea(const Vector2& scale) const override;
  void AddFixtures(b2Body& body, b2FixtureDef& def, const Vector2& scale) const override;
  bool ReshapeFixtures(b2Body& body, const Vector2& scale) const override;
  bool HasSeveralParts() const override { return _pieceSizes.size() > 1; }

 private:
  // Writes piece `index` scaled into `out` (at least 8 wide); returns its corner count.
  int ScaledPiece(size_t index, const Vector2& scale, Vector2* out) const;

  std::vector<Vector2> _points;
  std::vector<Vector2> _pieceVertices;
  std::vector<int> _pieceSizes;
  std::vector<size_t> _pieceStarts;
};

}  // namespace engine
