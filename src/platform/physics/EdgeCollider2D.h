#pragma once

#include <span>
#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

// A line through points (the object's local units, plus the offset): a border of the
// play field, the rim of a basket. It has no inside; to close it, repeat the first
// point at the end. Points closer together than the physics tolerance merge.
class EdgeCollider2D : public Cloneable<EdgeCollider2D, Collider2D> {
 public:
  EdgeCollider2D();
  const std::vector<Vector2>& Points() const { return _points; }
  void SetPoints(std::span<const Vector2> points);

 protected:
  bool HasArea(const Vector2& scale) const override;
  void AddFixtures(b2Body& body, b2FixtureDef& def, const Vector2& scale) const override;
  bool ReshapeFixtures(b2Body& body, const Vector2& scale) const override;
  bool HasSeveralParts() const override { return true; }

 private:
  // Calls `visit(point)` for every scaled point that is kept; returns how many.
  template <class Visit>
  int ForEachKeptPoint(const Vector2& scale, Visit visit) const;

  std::vector<Vector2> _points;
};

}  // namespace engine
