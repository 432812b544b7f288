/*
 * Keeps one Box2D circle in step with the radius, offset and scale: SetRadius only marks the
 * change, and the base class's next sync reshapes the circle or has it added.
 */
#include "platform/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace engine {

void CircleCollider2D::DeclareFields(Fields<CircleCollider2D>& fields) {
  fields.Inherit<Collider2D>();
  HF_FIELD(_radius).Min(0);
}

void CircleCollider2D::SetRadius(float radius) {
  radius = std::max(0.0f, radius);
  if (radius == _radius) return;
  _radius = radius;
  MarkShapeChanged();
}

float CircleCollider2D::WorldRadius() const {
  const Vector3 scale = GetTransform()->LossyScale();
  return ScaledRadius({scale.x, scale.y});
}

float CircleCollider2D::ScaledRadius(const Vector2& scale) const {
  // A mirrored scale counts by its size: radius 0.5 at scale (-2, 1) gives 1.0.
  return _radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

bool CircleCollider2D::HasArea(const Vector2& scale) const { return ScaledRadius(scale) >= MinimumExtent; }

void CircleCollider2D::AddFixtures(b2Body& body, b2FixtureDef& def, const Vector2& scale) const {
  b2CircleShape circle;
  def.shape = &circle;
  body.CreateFixture(&def);
  // CreateFixture clones the shape and puts the fixture first in the body's list, where
  // ReshapeFixtures finds it and gives the clone its centre and radius.
  ReshapeFixtures(body, scale);
}

bool CircleCollider2D::ReshapeFixtures(b2Body& body, const Vector2& scale) const {
  b2Fixture* fixture = body.GetFixtureList();
  if (fixture == nullptr || fixture->GetType() != b2Shape::e_circle) return false;
  auto* circle = static_cast<b2CircleShape*>(fixture->GetShape());
  const Vector2 center = Vector2::Scale(Offset(), scale);
  circle->m_p.Set(center.x, center.y);
  circle->m_radius = ScaledRadius(scale);
  return true;
}

}  // namespace engine
