/*
 * Carries a collider's settings and Transform over to its Box2D body. Setters mark the shape as
 * changed; SyncWithTransform, run on enabling and by the world before steps and queries, takes up
 * layer, shape, pose and enabled state in that order. The world makes the body on the first
 * enabling, and it stays through later disabling until Forget destroys it.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

void Collider2D::DeclareFields(Fields<Collider2D>& fields) {
  HF_FIELD(_isTrigger);
  HF_FIELD(_offset);
}

Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), _isTrigger(other._isTrigger), _offset(other._offset) {}

Collider2D::~Collider2D() {
  // Null when it was never enabled, or when the world went first and cleared the pointer.
  if (_world != nullptr) _world->Forget(*this);
}

void Collider2D::SetIsTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  // Contacts are made only where a trigger is involved.
  RefilterContacts();
}

void Collider2D::SetOffset(const Vector2& offset) {
  if (_offset == offset) return;
  _offset = offset;
  MarkShapeChanged();
}

const std::string& Collider2D::Tag() const { return GetGameObject()->Tag(); }
bool Collider2D::CompareTag(std::string_view tag) const { return GetGameObject()->CompareTag(tag); }
int Collider2D::Layer() const { return GetGameObject()->Layer(); }

bool Collider2D::IsTouchable() const { return _body != nullptr && (_apart ? _apartTouchable : _body->IsEnabled()); }

void Collider2D::OnEnable() {
  if (_world == nullptr) {
    _world = &Engine::Current().Module<PhysicsWorld>();
    _world->Adopt(*this);
  }
  _world->SetSyncing(*this, true);
  SyncWithTransform();
}

void Collider2D::OnDisable() {
  if (_world != nullptr) _world->SetSyncing(*this, false);
  if (_body != nullptr) UpdateBodyEnabled();
}

void Collider2D::SyncWithTransform() {
  // Goes first: a new layer marks the shape changed for this same sync and settles which enabled
  // flag UpdateBodyEnabled writes.
  FollowLayer();
  const Transform* transform = GetTransform();
  const Vector3 lossy = transform->LossyScale();
  const Vector2 scale{lossy.x, lossy.y};
  bool reshaped = false;
  if (_shapeChanged || scale != _builtScale) {
    // Without an area any old fixtures stay as they were, and UpdateBodyEnabled below takes the
    // collider out of contacts and queries.
    _hasArea = HasArea(scale);
    if (_hasArea) {
      if (_fixturesStale || !ReshapeFixtures(*_body, scale)) RebuildFixtures(scale);
      reshaped = true;
    }
    _builtScale = scale;
    _shapeChanged = false;
  }

  const Vector2 position{transform->Position()};
  const float angle = transform->EulerAngles().z * Mathf::Deg2Rad;
  if (reshaped || position != _syncedPosition || angle != _syncedAngle) {
    // Also refreshes the broad-phase boxes of reshaped fixtures.
    _body->SetTransform({position.x, position.y}, angle);
    _syncedPosition = position;
    _syncedAngle = angle;
  }
  UpdateBodyEnabled();
}

void Collider2D::UpdateBodyEnabled() {
  const bool touchable = IsActiveAndEnabled() && _hasArea;
  if (IsTouchable() == touchable) return;
  // Contacts carry the generation they were found with, so one found at 4 is dropped after an off
  // and on makes it 6.
  ++_generation;
  if (!_apart) {
    _body->SetEnabled(touchable);
    return;
  }
  _apartTouchable = touchable;
  // Forgotten overlaps count as new once it takes part again.
  if (!touchable) _apartTouching.clear();
}

void Collider2D::FollowLayer() {
  const int layer = Layer();
  if (layer == _filteredLayer) return;
  // Stored before UpdateApartness, which looks this layer up in the matrix.
  _filteredLayer = layer;
  RefilterContacts();
  UpdateApartness();
}

void Collider2D::UpdateApartness() {
  const bool apart = _world->CollisionMatrix().IsApart(_filteredLayer);
  if (apart != _apart) _world->ChangeApartness(*this, apart);
}

void Collider2D::RefilterContacts() {
  if (_body != nullptr)
    for (b2Fixture* f = _body->GetFixtureList(); f != nullptr; f = f->GetNext()) f->Refilter();
  // Box2D looks for new pairs after a body moves: the next sync sets the body's pose.
  MarkShapeChanged();
}

void Collider2D::RebuildFixtures(const Vector2& scale) {
  while (b2Fixture* fixture = _body->GetFixtureList()) _body->DestroyFixture(fixture);
  b2FixtureDef def;
  // Every fixture is a Box2D sensor: contacts are overlaps, never pushes.
  def.isSensor = true;
  // Leads from a fixture Box2D reports back to its collider, as the world's circle query needs.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  AddFixtures(*_body, def, scale);
  _fixturesStale = false;
}

}  // namespace engine
