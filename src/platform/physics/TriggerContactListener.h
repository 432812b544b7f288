#pragma once

#include <box2d/b2_world_callbacks.h>

#include <utility>
#include <vector>

#include "platform/physics/TriggerContact.h"

class b2Body;

namespace engine {

class Collider2D;
class LayerCollisionMatrix;

// Box2D's side of trigger contacts. Decides which fixture pairs may touch (a trigger
// on at least one side, different objects, layers the collision matrix lets collide)
// and, during a step only, writes down the overlaps that start; nothing of the game
// runs inside Box2D's callbacks.
class TriggerContactListener final : public b2ContactListener, public b2ContactFilter {
 public:
  TriggerContactListener(std::vector<TriggerContact>& started, const LayerCollisionMatrix& collisionMatrix);

  void BeginStep();
  // Drops overlaps that only moved from one part of a collider to another in this step.
  void EndStep();

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Writes down an overlap that goes on while its collider comes back into Box2D's
  // pairs: Box2D finds it again at the next step, where it is not new.
  void CarryOver(const TriggerContact& contact) { _carriedOver.push_back(contact); }

 private:
  bool WasCarriedOver(const Collider2D& a, const Collider2D& b) const;

  static bool OtherPartTouches(const b2Contact* contact, b2Body* body, const b2Body* other);

  std::vector<TriggerContact>& _started;
  const LayerCollisionMatrix& _collisionMatrix;
  // Pairs of bodies of colliders with several parts whose contact ended during the step.
  std::vector<std::pair<const b2Body*, const b2Body*>> _endedPairs;
  // Overlaps that go on through a change of a body's type, until the next step's end.
  std::vector<TriggerContact> _carriedOver;
  size_t _firstOfStep = 0;
  bool _stepping = false;
};

}  // namespace engine
