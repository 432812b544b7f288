#pragma once

#include "game/pool/PoolController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"

namespace engine {
class CircleCollider2D;
class GameObject;
}  // namespace engine

namespace game {

class Acorn;
class Hive;

// A bee (small, medium or large) or a red bee bomb: one behaviour for all four kinds,
// the kind being the pool the bee belongs to. Bees cruise straight across the garden. A
// finger that touches a bee and flicks sends it spinning off in the flick's direction;
// its first strike on a hive or an acorn uses it up. A touched bee bomb blows up and
// ends the game.
class Bee : public engine::Cloneable<Bee, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(Bee);

  using PoolType = PoolController::PoolType;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void RemapReferences(const engine::ReferenceMap& map) override;

  // +1 flies right (the picture mirrored), anything else flies left; the size varies.
  void SetDirection(int direction);
  // Leaves play: back to the bee's own pool.
  void Destroy();

  // Designer fields of the template.
  float OutOfPlayDistance() const { return _outOfPlayDistance; }
  void SetTutorialInfoGameObject(engine::GameObject* label);

  PoolType GetPoolType() const { return _poolType; }
  bool IsBeeBomb() const { return _poolType == PoolType::BeeBomb; }
  const engine::Vector3& MovementDirection() const { return _movementDirection; }
  const engine::Vector3& FlickMovementDirection() const { return _flickMovementDirection; }
  float MovementSpeed() const { return _movementSpeed; }
  float FlickSpeed() const { return _flickSpeed; }
  int Damage() const { return _damage; }
  bool Flicked() const { return _flicked; }
  bool IsMoving() const { return _isMoving; }
  // The radius within which a finger touches it.
  float TouchRadius() const;

 private:
  void Reset();
  // Clears a flight in progress: a bee that comes out of its pool cruises.
  void ClearLaunch();
  void UpdateBombLabel();
  void Cruise(float dt);
  void FlyLaunched(float dt);
  bool OutOfPlay() const;
  // Whether the flick that starts in this frame touches the bee.
  bool TouchedAtFlickStart() const;
  void Explode();
  void Launch();
  void Strike(Hive& hive);
  void Strike(Acorn& acorn);

  PoolType _poolType = PoolType::BeeMedium;
  int _damage = 1;
  float _movementSpeed = 1.0f;
  float _flickSpeed = 10.0f;
  // Beyond this distance from the garden's centre a bee can never come back into the
  // picture: it goes home to its pool instead of flying on for the rest of the game.
  float _outOfPlayDistance = 12.0f;
  engine::Ref<engine::GameObject> _tutorialInfoGameObject;
  bool _flicked = false;
  bool _isMoving = false;
  engine::Vector3 _movementDirection;
  engine::Vector3 _flickMovementDirection;
  engine::Ref<engine::CircleCollider2D> _collider2D;
};

}  // namespace game
