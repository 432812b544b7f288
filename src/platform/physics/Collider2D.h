#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector2.h"
#include "platform/physics/ApartTouch.h"
#include "platform/scene/Fields.h"

struct b2FixtureDef;
class b2Body;

namespace engine {

class GameObject;
class PhysicsWorld;

// A 2D collider: a shape that follows its object's Transform (position, rotation about
// z and scale) and takes part in trigger contacts and overlap queries while it is
// enabled, its object is active and its shape has an area (a collider scaled to zero
// touches nothing). Trigger contacts form between two colliders of different objects
// when at least one of them is a trigger; both objects' behaviours hear of it through
// OnTriggerEnter2D, once each time the overlap starts. Switching a collider off and on
// again makes an overlap that still exists start afresh.
//
// It is a Behaviour so it follows the object's activation; its own hooks are taken.
class Collider2D : public Behaviour {
 public:
  // Fields every collider has.
  static void DeclareFields(Fields<Collider2D>& fields);

  Collider2D() = default;
  // Copies the settings; a copy gets a body of its own when it first becomes active.
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);
  // Shift of the shape from the object's origin, in the object's local units.
  const Vector2& Offset() const { return _offset; }
  void SetOffset(const Vector2& offset);

  // The object it is attached to, and that object's tag and physics layer. A change of
  // the object's layer reaches the collider's contacts at the next physics sync.
  GameObject* AttachedObject() const { return GetGameObject(); }
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;
  int Layer() const;

  // Whether it takes part in contacts and queries now.
  bool IsTouchable() const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  // ---- what a shape kind provides (in its .cpp, with Box2D) ----------------------
  // Below this size (world units) a shape counts as having no area.
  static constexpr float MinimumExtent = 0.001f;
  // Whether the shape still has an area at this lossy scale of the Transform.
  virtual bool HasArea(const Vector2& scale) const = 0;
  // Adds the shape's fixtures for this scale, built from `def` (filter, sensor, user data set).
  virtual void AddFixtures(b2Body& body, b2FixtureDef& def, const Vector2& scale) const = 0;
  // Rewrites the body's fixtures for a new scale or size without recreating them (so
  // overlaps in progress go on); false when they must be made again.
  virtual bool ReshapeFixtures(b2Body& body, const Vector2& scale) const = 0;
  // The settings of the shape changed: rebuild at the next physics sync.
  void MarkShapeChanged() { _shapeChanged = true; }
  // Settings changed such that the fixtures must be made anew.
  void MarkFixturesStale() { _fixturesStale = _shapeChanged = true; }
  // Whether its parts can touch one other collider in more than one place at once.
  virtual bool HasSeveralParts() const { return false; }

 private:
  friend class PhysicsWorld;
  friend class TriggerContactListener;
  friend class ApartContacts;

  // Body pose and shape follow the Transform; called by the world before a step and a query.
  void SyncWithTransform();
  void UpdateBodyEnabled();
  void RebuildFixtures(const Vector2& scale);
  // Takes up the object's layer if it changed since the last sync.
  void FollowLayer();
  // Out of Box2D's pairs on an apart layer of the collision matrix, in them otherwise.
  void UpdateApartness();
  // Lets Box2D decide afresh which pairs the collider takes part in: contacts it may no
  // longer have end at the next step, and overlaps it may have now are looked for then.
  void RefilterContacts();

  bool _isTrigger = false;
  Vector2 _offset;

  PhysicsWorld* _world = nullptr;
  b2Body* _body = nullptr;
  int _worldIndex = -1;
  // Changes whenever the collider starts or stops taking part, so a contact reported
  // before the change is not delivered after it.
  uint32_t _generation = 0;
  // The layer its contacts were decided with (the pair filter reads it); no layer
  // until the first sync.
  int _filteredLayer = NoLayer;
  static constexpr int NoLayer = -1'000'000;
  bool _hasArea = false;
  bool _shapeChanged = true;
  bool _fixturesStale = true;
  Vector2 _builtScale;
  Vector2 _syncedPosition;
  float _syncedAngle = 0.0f;
  // On an apart layer the body stays switched off in Box2D (out of its tree) and
  // these say whether it takes part and what it overlapped at the last step.
  bool _apart = false;
  bool _apartTouchable = false;
  std::vector<ApartTouch> _apartTouching;
};

}  // namespace engine
