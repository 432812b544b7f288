#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/ApartTouch.h"
#include "platform/physics/BroadPhaseGrid.h"
#include "platform/physics/TriggerContact.h"

class b2CircleShape;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class TriggerContactListener;

// The overlaps of colliders on apart layers (a crowd of bees, falling pickups), found
// without Box2D's broad phase: such a collider's body stays out of Box2D's tree, and
// each step asks the tree (which then holds only the few colliders it may touch:
// hives, acorns, the basket, the borders), taken into a grid once a step, what its
// shape overlaps. So a crowd is never
// paired among itself, however thick, and costs in proportion to its size.
//
// An overlap starts when any part of the collider first overlaps any part of the other
// while the pair filter lets them touch; it is written down once, like Box2D's, for
// the world to deliver after the step. Overlaps that start in the same step are
// written down as Box2D does: the pair that came near most recently first (a bee
// flicked past an acorn into a hive strikes the hive).
class ApartContacts {
 public:
  ApartContacts(b2World& world, TriggerContactListener& filter);

  // A physics step has moved Box2D's tree: its colliders are looked up afresh.
  void BeginStep();
  // Appends to `started` the overlaps of this touchable apart collider that began
  // since the last step, and remembers what it is near and overlaps now.
  void Update(Collider2D& collider, std::vector<TriggerContact>& started);

  // Whether the apart collider's shape overlaps the circle.
  static bool OverlapsCircle(const Collider2D& collider, const b2CircleShape& circle);

  // A collider near the apart one, found in a step, and whether their shapes overlap.
  struct Near {
    Collider2D* other;
    bool touching;
  };

 private:
  // The touchable colliders outside the crowd near the collider now, the pair filter
  // letting them touch, and whether its shape overlaps theirs.
  void FindNear(Collider2D& collider);
  static const ApartTouch* Before(const Collider2D& collider, const Collider2D& other);

  b2World& _world;
  TriggerContactListener& _filter;
  // Box2D's tree as of this step, in cells.
  BroadPhaseGrid _grid;
  std::vector<b2Fixture*> _candidates;
  std::vector<Near> _found;
  std::vector<ApartTouch> _now;
  std::vector<size_t> _begun;
  uint64_t _step = 0;
};

}  // namespace engine
