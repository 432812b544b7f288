/*
 * Finds which overlaps of an apart collider began in this step by comparing what it is near now
 * with the list it kept from its last Update. BeginStep must run first in each step, since it
 * advances the step number and refills the grid that the queries read. Update then has FindNear
 * gather the neighbours, matches them with the old list, appends new overlaps to the caller's
 * vector and stores the new list on the collider. The member vectors are scratch space shared by
 * all colliders, so updates must run one after another.
 */
#include "platform/physics/ApartContacts.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/Collider2D.h"
#include "platform/physics/TriggerContactListener.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Tests the true shapes, not their boxes, child by child, as a chain shape has one child for each
// edge.
bool PartsOverlap(b2Fixture& a, b2Fixture& b) {
  const b2Shape* shapeA = a.GetShape();
  const b2Shape* shapeB = b.GetShape();
  const b2Transform& xfA = a.GetBody()->GetTransform();
  const b2Transform& xfB = b.GetBody()->GetTransform();
  for (int32 childA = 0; childA < shapeA->GetChildCount(); ++childA)
    for (int32 childB = 0; childB < shapeB->GetChildCount(); ++childB)
      if (b2TestOverlap(shapeA, childA, shapeB, childB, xfA, xfB)) return true;
  return false;
}

// Gathers, for one fixture of an apart collider, the colliders in Box2D's tree near
// it that the pair filter lets touch it, each once, and whether the shapes overlap.
class NearQuery {
 public:
  NearQuery(b2Fixture& fixture, TriggerContactListener& filter, std::vector<ApartContacts::Near>& found)
      : _fixture(fixture), _filter(filter), _found(found) {}

  void ReportFixture(b2Fixture* candidate) {
    Collider2D* other = ColliderOf(candidate);
    auto listed = std::find_if(_found.begin(), _found.end(), [&](const auto& near) { return near.other == other; });
    // An overlap already found cannot be undone by another part, so the filter and shape tests are
    // skipped.
    if (listed != _found.end() && listed->touching) return;
    if (!_filter.ShouldCollide(&_fixture, candidate)) return;
    const bool touching = PartsOverlap(_fixture, *candidate);
    if (listed == _found.end())
      _found.push_back({other, touching});
    else
      listed->touching = touching;
  }

 private:
  b2Fixture& _fixture;
  TriggerContactListener& _filter;
  std::vector<ApartContacts::Near>& _found;
};

}  // namespace

ApartContacts::ApartContacts(b2World& world, TriggerContactListener& filter) : _world(world), _filter(filter) {
  // Starting room only; the vectors grow past 32 and keep their storage between updates.
  _found.reserve(32);
  _candidates.reserve(32);
  _now.reserve(32);
  _begun.reserve(32);
}

void ApartContacts::BeginStep() {
  ++_step;
  _grid.Rebuild(_world.GetContactManager().m_broadPhase);
}

void ApartContacts::Update(Collider2D& collider, std::vector<TriggerContact>& started) {
  // (Switched off, it forgot what it was near: switched on again, all is new.)
  FindNear(collider);
  _now.clear();
  _begun.clear();
  for (const Near& near : _found) {
    const ApartTouch* before = Before(collider, *near.other);
    _now.push_back(
        {Ref<Collider2D>(near.other), near.other->_generation, before ? before->nearSince : _step, near.touching});
    // A pair that stays overlapped is reported once. One that parts but stays near can begin
    // again, and it keeps its old nearSince.
    if (near.touching && !(before && before->touching)) _begun.push_back(_now.size() - 1);
  }
  // The pair that came near last first, as Box2D reports its newest contacts first
  // (of those that came near in one step, the one found last).
  std::sort(_begun.begin(), _begun.end(), [&](size_t a, size_t b) {
    // For entries 0, 1 and 2 with nearSince 7, 5 and 7 the order is 2, 0, 1.
    return _now[a].nearSince != _now[b].nearSince ? _now[a].nearSince > _now[b].nearSince : a > b;
  });
  for (size_t index : _begun)
    started.push_back(
        {Ref<Collider2D>(&collider), _now[index].other, collider._generation, _now[index].otherGeneration});
  // Must come last: `before` points into the old list and the loop above reads _now. The old list
  // stays in _now as storage until the next Update clears it.
  collider._apartTouching.swap(_now);
}

void ApartContacts::FindNear(Collider2D& collider) {
  _found.clear();
  // The collider must have a body here.
  b2Body& body = *collider._body;
  const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
  for (b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
    const b2Shape* shape = fixture->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      b2AABB box;
      shape->ComputeAABB(&box, body.GetTransform(), child);
      // Box2D's margin around the box, as its own pairs are found.
      box.lowerBound -= margin;
      box.upperBound += margin;
      // Each query adds to the same _found, so a neighbour met by several fixtures or children is
      // still listed once.
      NearQuery query(*fixture, _filter, _found);
      _grid.Query(box, _candidates);
      for (b2Fixture* candidate : _candidates) query.ReportFixture(candidate);
    }
  }
}

const ApartTouch* ApartContacts::Before(const Collider2D& collider, const Collider2D& other) {
  for (const ApartTouch& touch : collider._apartTouching)
    if (touch.other.Get() == &other && touch.otherGeneration == other._generation) return &touch;
  return nullptr;
}

// The circle's centre is taken in world coordinates, since its own transform is the identity.
// Neither the grid nor the pair filter is asked, so this does not depend on BeginStep.
bool ApartContacts::OverlapsCircle(const Collider2D& collider, const b2CircleShape& circle) {
  const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
  for (const b2Fixture* fixture = collider._body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
    const b2Shape* shape = fixture->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child)
      if (b2TestOverlap(&circle, 0, shape, child, identity, collider._body->GetTransform())) return true;
  }
  return false;
}

}  // namespace engine
