#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

// An upright rectangle centred on the object's origin (plus the offset); it turns and
// scales with the Transform.
class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  HF_DESIGNER_FIELDS(BoxCollider2D);

  // Width and height in the object's local units.
  const Vector2& Size() const { return _size; }
  void SetSize(const Vector2& size);

 protected:
  bool HasArea(const Vector2& scale) const override;
  void AddFixtures(b2Body& body, b2FixtureDef& def, const Vector2& scale) const override;
  bool ReshapeFixtures(b2Body& body, const Vector2& scale) const override;

 private:
  Vector2 HalfExtents(const Vector2& scale) const;
  Vector2 _size = Vector2::One();
};

}  // namespace engine
