/*
 * Keeps a box collider's size and turns it, with the Transform's scale, into a single Box2D
 * polygon that can be reshaped in place.
 */
#include "platform/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider2D::DeclareFields(Fields<BoxCollider2D>& fields) {
  fields.Inherit<Collider2D>();
  HF_FIELD(_size).Min(0);
}

void BoxCollider2D::SetSize(const Vector2& size) {
  // Clamped before the comparison, so setting (-3, 2) on a box of (0, 2) changes nothing.
  const Vector2 clamped{std::max(0.0f, size.x), std::max(0.0f, size.y)};
  if (clamped == _size) return;
  _size = clamped;
  MarkShapeChanged();
}

Vector2 BoxCollider2D::HalfExtents(const Vector2& scale) const {
  // A mirrored scale still gives positive halves: size (2, 1) at scale (-3, 2) gives (3, 1).
  return {_size.x * 0.5f * std::fabs(scale.x), _size.y * 0.5f * std::fabs(scale.y)};
}

bool BoxCollider2D::HasArea(const Vector2& scale) const {
  const Vector2 half = HalfExtents(scale);
  return half.x >= MinimumExtent && half.y >= MinimumExtent;
}

void BoxCollider2D::AddFixtures(b2Body& body, b2FixtureDef& def, const Vector2& scale) const {
  b2PolygonShape box;
  // Only a first shape to create the fixture with; ReshapeFixtures sets the real size and centre
  // at once.
  box.SetAsBox(1.0f, 1.0f);
  def.shape = &box;
  body.CreateFixture(&def);
  ReshapeFixtures(body, scale);
}

bool BoxCollider2D::ReshapeFixtures(b2Body& body, const Vector2& scale) const {
  b2Fixture* fixture = body.GetFixtureList();
  if (fixture == nullptr || fixture->GetType() != b2Shape::e_polygon) return false;
  const Vector2 half = HalfExtents(scale);
  // The sign of the scale counts here: an offset of 1 at scale -2 puts the centre at -2.
  const Vector2 center = Vector2::Scale(Offset(), scale);
  static_cast<b2PolygonShape*>(fixture->GetShape())->SetAsBox(half.x, half.y, {center.x, center.y}, 0.0f);
  return true;
}

}  // namespace engine
