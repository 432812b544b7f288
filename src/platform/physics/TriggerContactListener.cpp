/*
 * Filters Box2D's fixture pairs and turns its contact callbacks into entries in the started list
 * it shares with the physics world. BeginStep must run before the world steps and EndStep after
 * it, because contacts reported outside the two are ignored. While stepping, BeginContact adds an
 * entry unless the overlap was carried over or another part of the same two colliders already
 * touches. EndContact notes pairs with several parts, and EndStep uses those notes to take back
 * entries that were not new overlaps.
 */
#include "platform/physics/TriggerContactListener.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerCollisionMatrix.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

bool SamePair(const std::pair<const b2Body*, const b2Body*>& p, const b2Body* a, const b2Body* b) {
  return (p.first == a && p.second == b) || (p.first == b && p.second == a);
}

}  // namespace

TriggerContactListener::TriggerContactListener(std::vector<TriggerContact>& started,
                                               const LayerCollisionMatrix& collisionMatrix)
    : _started(started), _collisionMatrix(collisionMatrix) {
  _endedPairs.reserve(64);
  _carriedOver.reserve(64);
}

void TriggerContactListener::BeginStep() {
  _stepping = true;
  // Entries already in the list come from before this step; remembering where they end keeps
  // EndStep from removing them.
  _firstOfStep = _started.size();
  _endedPairs.clear();
}

void TriggerContactListener::EndStep() {
  _stepping = false;
  // Carried-over overlaps count for one step: by now Box2D has found them again, and a later fresh
  // overlap of the same pair must be reported.
  _carriedOver.clear();
  if (_endedPairs.empty()) return;
  // A contact that ended in this step means the pair overlapped before it. If part 1 lets go and
  // then part 2 touches, BeginContact sees no other touching part and adds an entry, which is
  // dropped here.
  const auto ended = [this](const TriggerContact& c) {
    const Collider2D* a = c.a.Get();
    const Collider2D* b = c.b.Get();
    return a && b && std::any_of(_endedPairs.begin(), _endedPairs.end(), [&](const auto& p) {
             return SamePair(p, a->_body, b->_body);
           });
  };
  _started.erase(std::remove_if(_started.begin() + static_cast<std::ptrdiff_t>(_firstOfStep), _started.end(), ended),
                 _started.end());
}

bool TriggerContactListener::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider2D* a = ColliderOf(fixtureA);
  const Collider2D* b = ColliderOf(fixtureB);
  // Box2D's own category and mask bits hold 16 layers; the matrix has 32, so the
  // filter reads each collider's layer as of its last sync instead.
  return (a->IsTrigger() || b->IsTrigger()) && a->GetGameObject() != b->GetGameObject() &&
         _collisionMatrix.Collide(a->_filteredLayer, b->_filteredLayer);
}

void TriggerContactListener::BeginContact(b2Contact* contact) {
  if (!_stepping) return;
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (WasCarriedOver(*a, *b)) return;
  // Colliders made of several parts overlap once however many parts touch.
  if (a->HasSeveralParts() || b->HasSeveralParts()) {
    // Both bodies list the contact they share, so the search can walk the body of a collider
    // without several parts where there is one, which usually has fewer contacts.
    b2Body* simpler = a->HasSeveralParts() ? b->_body : a->_body;
    const b2Body* other = simpler == a->_body ? b->_body : a->_body;
    if (OtherPartTouches(contact, simpler, other)) return;
  }
  _started.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), a->_generation, b->_generation});
}

void TriggerContactListener::EndContact(b2Contact* contact) {
  if (!_stepping) return;
  const Collider2D* a = ColliderOf(contact->GetFixtureA());
  const Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (a->HasSeveralParts() || b->HasSeveralParts()) _endedPairs.emplace_back(a->_body, b->_body);
}

bool TriggerContactListener::WasCarriedOver(const Collider2D& a, const Collider2D& b) const {
  return std::any_of(_carriedOver.begin(), _carriedOver.end(), [&](const TriggerContact& c) {
    const Collider2D* ca = c.a.Get();
    const Collider2D* cb = c.b.Get();
    // Box2D may report the two colliders in either order, so both are tried. The generations must
    // match too: a collider switched off and on since then starts a new overlap.
    if (ca == &a && cb == &b) return c.generationA == a._generation && c.generationB == b._generation;
    return ca == &b && cb == &a && c.generationA == b._generation && c.generationB == a._generation;
  });
}

bool TriggerContactListener::OtherPartTouches(const b2Contact* contact, b2Body* body, const b2Body* other) {
  for (b2ContactEdge* edge = body->GetContactList(); edge != nullptr; edge = edge->next)
    if (edge->other == other && edge->contact != contact && edge->contact->IsTouching()) return true;
  return false;
}

}  // namespace engine
