#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/FrameStage.h"
#include "platform/core/Vector2.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/LayerNames.h"
#include "platform/physics/TriggerContact.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Engine;
class TriggerContactListener;
class ApartContacts;

// The engine's 2D physics (Box2D inside), made when the first collider becomes active.
// At FrameStage::Physics it moves every collider's body to its Transform, steps, and
// then delivers the trigger contacts that started, as OnTriggerEnter2D to the enabled
// behaviours of both objects. While game time stands still (time scale 0) it does not
// step: overlaps that start then are reported when time runs again.
//
// There is no gravity and nothing is pushed: objects move only by their Transforms,
// and every body is a Box2D body made of sensor fixtures. Colliders on the matrix's
// apart layers (which touch neither themselves nor one another: a crowd of bees)
// stay out of Box2D's broad phase: their bodies are switched off there, and each step
// asks Box2D's tree, which holds only the others, what each of them overlaps
// (ApartContacts). So a crowd is never paired among itself, however thick it is.
//
// Its layer collision matrix decides which layers may touch at all: Box2D's pair
// filter turns an ignored pair away before a contact is made, so overlapping colliders
// on ignored layers cost no contact. A collider follows its object's layer at the next
// sync; a change of the matrix applies to the colliders at once.
class PhysicsWorld final : public EngineModule, public FrameSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void RunStage(FrameStage stage) override;

  // Moves and reshapes every active collider's body to match its Transform.
  void SyncTransforms();
  // One step over `seconds` of game time with the contacts it starts delivered (what
  // the frame does). With no time passing it does nothing.
  void Step(float seconds);

  // Appends to `results` every touchable collider on a layer of `layerMask` (bit n for
  // layer n) that overlaps the circle; each once. Returns how many were added.
  int OverlapCircle(const Vector2& center, float radius, int layerMask, std::vector<Collider2D*>& results);

  // Whether colliders on these layers may touch, and the change of that (see
  // LayerCollisionMatrix). A change ends contacts the pair has at the next step, and
  // lets overlaps of a pair that may touch again start afresh.
  const LayerCollisionMatrix& CollisionMatrix() const { return _collisionMatrix; }
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  // Every pair of layers collides again.
  void ResetLayerCollisions();
  // The layers' names (LayerMask reads them).
  LayerNames& Layers() { return _layerNames; }
  const LayerNames& Layers() const { return _layerNames; }

  // Colliders that have a body (active now or before).
  int ColliderCount() const { return static_cast<int>(_colliders.size()); }
  // Pairs the world keeps a contact for: those Box2D keeps (their boxes overlap, the
  // pair filter let them through) and the overlaps of colliders on apart layers.
  int ContactCount() const;

 private:
  friend class Collider2D;
  void Adopt(Collider2D& collider);
  void Forget(Collider2D& collider);
  // Whether the collider is active and enabled, so that its body follows its Transform.
  void SetSyncing(const Collider2D& collider, bool syncing);

  void DeliverStartedContacts();
  bool StillTouching(const TriggerContact& contact) const;
  void Deliver(const TriggerContact& contact, Collider2D& receiver, Collider2D& other) const;
  // Lets Box2D decide afresh about the pairs of colliders on these layers.
  void RefilterLayers(int layerA, int layerB);
  // Takes the collider out of Box2D's pairs or back into them; its overlaps go on.
  void ChangeApartness(Collider2D& collider, bool apart);
  void LeaveBox2DPairs(Collider2D& collider);
  void JoinBox2DPairs(Collider2D& collider);
  // Puts every collider in or out of Box2D's pairs as its layer asks for now.
  void UpdateApartness();
  void FindApartContacts();

  Engine& _engine;
  LayerCollisionMatrix _collisionMatrix;
  LayerNames _layerNames;
  std::vector<TriggerContact> _started;
  std::unique_ptr<TriggerContactListener> _listener;
  std::unique_ptr<b2World> _world;
  std::unique_ptr<ApartContacts> _apartContacts;
  std::vector<Collider2D*> _colliders;
  // Beside each collider, whether it is active and enabled: a sync reads these bytes
  // and leaves the switched-off pooled ones untouched.
  std::vector<uint8_t> _syncing;
};

}  // namespace engine
