#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/ApartContacts.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/TriggerContactListener.h"

namespace engine {

namespace {

// Bodies move only by their Transforms, so the world steps with no time: Box2D then
// finds the new pairs and updates every contact (reporting those that begin) but
// skips the solver, islands and sleeping, which would only cost time here.
constexpr float kNoTime = 0.0f;
constexpr int32 kVelocityIterations = 1;
constexpr int32 kPositionIterations = 1;

bool OnLayers(const Collider2D& collider, int layerMask) {
  const int layer = collider.Layer();
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

// Collects the colliders whose shapes really overlap a circle, from the candidates of
// the broad phase (whose boxes overlap the circle's box).
class CircleQuery final : public b2QueryCallback {
 public:
  CircleQuery(const b2CircleShape& circle, int layerMask, std::vector<Collider2D*>& results)
      : _circle(circle), _layerMask(layerMask), _results(results), _first(results.size()) {}

  bool ReportFixture(b2Fixture* fixture) override {
    auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    if (!OnLayers(*collider, _layerMask)) return true;
    if (std::find(_results.begin() + static_cast<std::ptrdiff_t>(_first), _results.end(), collider) != _results.end())
      return true;
    const b2Shape* shape = fixture->GetShape();
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    for (int32 child = 0; child < shape->GetChildCount(); ++child)
      if (b2TestOverlap(&_circle, 0, shape, child, _identity, xf)) {
        _results.push_back(collider);
        break;
      }
    return true;
  }

 private:
  const b2CircleShape& _circle;
  int _layerMask;
  std::vector<Collider2D*>& _results;
  size_t _first;
  b2Transform _identity{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
};

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) {
  _started.reserve(256);
  _colliders.reserve(1024);
  _syncing.reserve(1024);
  _listener = std::make_unique<TriggerContactListener>(_started, _collisionMatrix);
  _world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
  _apartContacts = std::make_unique<ApartContacts>(*_world, *_listener);
  _world->SetContactListener(_listener.get());
  _world->SetContactFilter(_listener.get());
  _world->SetContinuousPhysics(false);
  // No force is ever applied, so there are none to clear after a step (which would
  // visit every body, the pooled ones that are switched off too).
  _world->SetAutoClearForces(false);
  // A sleeping pair is never looked at; nothing may sleep.
  _world->SetAllowSleeping(false);
  _engine.AddSystem(FrameStage::Physics, this);
}

PhysicsWorld::~PhysicsWorld() {
  _engine.RemoveSystem(this);
  for (Collider2D* collider : _colliders) {
    collider->_body = nullptr;
    collider->_world = nullptr;
    collider->_worldIndex = -1;
  }
}

void PhysicsWorld::RunStage(FrameStage stage) {
  if (stage == FrameStage::Physics) Step(Time::DeltaTime());
}

void PhysicsWorld::Adopt(Collider2D& collider) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.enabled = false;
  def.fixedRotation = true;
  def.gravityScale = 0.0f;
  def.allowSleep = false;
  collider._body = _world->CreateBody(&def);
  // In Box2D's pairs until its first sync tells its layer.
  collider._apart = false;
  collider._apartTouchable = false;
  collider._apartTouching.clear();
  collider._apartTouching.reserve(4);
  collider._filteredLayer = Collider2D::NoLayer;
  collider._worldIndex = static_cast<int>(_colliders.size());
  _colliders.push_back(&collider);
  _syncing.push_back(0);
}

void PhysicsWorld::Forget(Collider2D& collider) {
  if (collider._body != nullptr) _world->DestroyBody(collider._body);
  collider._body = nullptr;
  const auto index = static_cast<size_t>(collider._worldIndex);
  if (index < _colliders.size() && _colliders[index] == &collider) {
    _colliders[index] = _colliders.back();
    _syncing[index] = _syncing.back();
    _colliders[index]->_worldIndex = static_cast<int>(index);
    _colliders.pop_back();
    _syncing.pop_back();
  }
  collider._worldIndex = -1;
  collider._world = nullptr;
}

void PhysicsWorld::SetSyncing(const Collider2D& collider, bool syncing) {
  const auto index = static_cast<size_t>(collider._worldIndex);
  if (index < _colliders.size() && _colliders[index] == &collider) _syncing[index] = syncing ? 1 : 0;
}

void PhysicsWorld::SyncTransforms() {
  for (size_t i = 0; i < _colliders.size(); ++i)
    if (_syncing[i] != 0) _colliders[i]->SyncWithTransform();
}

void PhysicsWorld::Step(float seconds) {
  if (seconds <= 0.0f) return;
  SyncTransforms();
  _listener->BeginStep();
  _world->Step(kNoTime, kVelocityIterations, kPositionIterations);
  _listener->EndStep();
  FindApartContacts();
  DeliverStartedContacts();
}

void PhysicsWorld::FindApartContacts() {
  _apartContacts->BeginStep();
  for (size_t i = 0; i < _colliders.size(); ++i)
    if (_syncing[i] != 0 && _colliders[i]->_apart && _colliders[i]->_apartTouchable)
      _apartContacts->Update(*_colliders[i], _started);
}

void PhysicsWorld::DeliverStartedContacts() {
  // Indexes: a behaviour may switch colliders off or destroy objects as it reacts.
  for (size_t i = 0; i < _started.size(); ++i) {
    const TriggerContact& contact = _started[i];
    if (StillTouching(contact)) Deliver(contact, *contact.a.Get(), *contact.b.Get());
    if (StillTouching(contact)) Deliver(contact, *contact.b.Get(), *contact.a.Get());
  }
  _started.clear();
}

bool PhysicsWorld::StillTouching(const TriggerContact& contact) const {
  const Collider2D* a = contact.a.Get();
  const Collider2D* b = contact.b.Get();
  // The layer check covers a behaviour that ignored the pair while contacts were delivered.
  return a != nullptr && b != nullptr && a->_generation == contact.generationA &&
         b->_generation == contact.generationB && a->IsTouchable() && b->IsTouchable() &&
         !a->GetGameObject()->IsDestroyPending() && !b->GetGameObject()->IsDestroyPending() &&
         _collisionMatrix.Collide(a->_filteredLayer, b->_filteredLayer);
}

void PhysicsWorld::Deliver(const TriggerContact& contact, Collider2D& receiver, Collider2D& other) const {
  GameObject* object = receiver.GetGameObject();
  // Re-checked before every behaviour: an earlier one may have ended the overlap, and
  // then neither object hears of it any more.
  for (size_t i = 0; i < object->Components().size() && StillTouching(contact); ++i) {
    auto* behaviour = object->Components()[i]->AsBehaviour();
    if (behaviour != nullptr && behaviour != &receiver && behaviour->IsActiveAndEnabled())
      behaviour->OnTriggerEnter2D(&other);
  }
}

int PhysicsWorld::ContactCount() const {
  int count = _world->GetContactCount();
  for (const Collider2D* collider : _colliders)
    if (collider->_apart) count += static_cast<int>(collider->_apartTouching.size());
  return count;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!_collisionMatrix.SetIgnored(layerA, layerB, ignore)) return;
  RefilterLayers(layerA, layerB);
  UpdateApartness();
}

void PhysicsWorld::ResetLayerCollisions() {
  if (!_collisionMatrix.IgnoresAny()) return;
  _collisionMatrix.Reset();
  for (Collider2D* collider : _colliders) collider->RefilterContacts();
  UpdateApartness();
}

void PhysicsWorld::ChangeApartness(Collider2D& collider, bool apart) {
  if (apart)
    LeaveBox2DPairs(collider);
  else
    JoinBox2DPairs(collider);
}

void PhysicsWorld::LeaveBox2DPairs(Collider2D& collider) {
  b2Body& body = *collider._body;
  // What it overlaps now goes on: remembered, so the next step does not report it anew.
  collider._apartTouching.clear();
  for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
    if (!edge->contact->IsTouching()) continue;
    auto* other = reinterpret_cast<Collider2D*>(edge->other->GetFixtureList()->GetUserData().pointer);
    const bool listed = std::any_of(collider._apartTouching.begin(), collider._apartTouching.end(),
                                    [&](const ApartTouch& touch) { return touch.other.Get() == other; });
    if (!listed) collider._apartTouching.push_back({Ref<Collider2D>(other), other->_generation, 0, true});
  }
  collider._apartTouchable = body.IsEnabled();
  collider._apart = true;
  body.SetEnabled(false);
}

void PhysicsWorld::JoinBox2DPairs(Collider2D& collider) {
  // Box2D finds its overlaps again at the next step, where they are not new.
  for (const ApartTouch& touch : collider._apartTouching)
    if (touch.other && touch.touching)
      _listener->CarryOver({Ref<Collider2D>(&collider), touch.other, collider._generation, touch.otherGeneration});
  collider._apartTouching.clear();
  collider._apart = false;
  collider._body->SetEnabled(collider._apartTouchable);
}

void PhysicsWorld::UpdateApartness() {
  // A change of one pair can change which layers are apart, also of other layers.
  for (Collider2D* collider : _colliders)
    if (collider->_filteredLayer != Collider2D::NoLayer) collider->UpdateApartness();
}

void PhysicsWorld::RefilterLayers(int layerA, int layerB) {
  // Colliders whose object changed layer since the last sync refilter at that sync anyway.
  for (Collider2D* collider : _colliders)
    if (collider->_filteredLayer == layerA || collider->_filteredLayer == layerB) collider->RefilterContacts();
}

// The query's layer mask alone picks colliders: the collision matrix is for contacts.
int PhysicsWorld::OverlapCircle(const Vector2& center, float radius, int layerMask, std::vector<Collider2D*>& results) {
  SyncTransforms();
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  circle.m_radius = std::max(0.0f, radius);
  b2AABB box;
  box.lowerBound.Set(center.x - circle.m_radius, center.y - circle.m_radius);
  box.upperBound.Set(center.x + circle.m_radius, center.y + circle.m_radius);
  const size_t before = results.size();
  CircleQuery query(circle, layerMask, results);
  _world->QueryAABB(&query, box);
  // Colliders on apart layers are not in Box2D's tree: each is asked on its own.
  for (size_t i = 0; i < _colliders.size(); ++i) {
    const Collider2D& collider = *_colliders[i];
    if (_syncing[i] != 0 && collider._apart && collider._apartTouchable && OnLayers(collider, layerMask) &&
        ApartContacts::OverlapsCircle(collider, circle))
      results.push_back(_colliders[i]);
  }
  return static_cast<int>(results.size() - before);
}

}  // namespace engine
