#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

// A circle around the object's origin (plus the offset). The Transform's scale scales
// it by the larger of |x| and |y|, so it stays a circle.
class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  HF_DESIGNER_FIELDS(CircleCollider2D);

  // In the object's local units.
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  // The radius in world units for the Transform's current scale.
  float WorldRadius() const;

 protected:
  bool HasArea(const Vector2& scale) const override;
  void AddFixtures(b2Body& body, b2FixtureDef& def, const Vector2& scale) const override;
  bool ReshapeFixtures(b2Body& body, const Vector2& scale) const override;

 private:
  float ScaledRadius(const Vector2& scale) const;
  float _radius = 0.5f;
};

}  // namespace engine
