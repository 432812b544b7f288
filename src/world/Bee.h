#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "pool/PoolController.h"

namespace engine {
class GameObject;
}

namespace game {

// A bee (small, medium or large) or a red bee bomb: one behaviour for all four kinds,
// the kind being the pool the bee belongs to. Bees cruise straight across the garden
// until they leave play and go back to their pool.
class Bee : public engine::Cloneable<Bee, engine::Behaviour> {
 public:
  using PoolType = PoolController::PoolType;

  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

  // +1 flies right (the picture mirrored), anything else flies left; the size varies.
  void SetDirection(int direction);
  // Leaves play: back to the bee's own pool.
  void Destroy();

  // Designer fields of the template.
  void SetPoolType(PoolType poolType) { _poolType = poolType; }
  void SetMovementSpeed(float speed) { _movementSpeed = speed; }
  void SetFlickSpeed(float speed) { _flickSpeed = speed; }
  void SetDamage(int damage) { _damage = damage; }
  void SetTutorialInfoGameObject(engine::GameObject* label) { _tutorialInfoGameObject = label; }

  PoolType GetPoolType() const { return _poolType; }
  bool IsBeeBomb() const { return _poolType == PoolType::BeeBomb; }
  const engine::Vector3& MovementDirection() const { return _movementDirection; }
  float MovementSpeed() const { return _movementSpeed; }
  int Damage() const { return _damage; }
  bool Flicked() const { return _flicked; }
  bool IsMoving() const { return _isMoving; }

 private:
  void Reset();
  void UpdateBombLabel();

  PoolType _poolType = PoolType::BeeMedium;
  int _damage = 1;
  float _movementSpeed = 1.0f;
  float _flickSpeed = 10.0f;
  engine::GameObject* _tutorialInfoGameObject = nullptr;
  bool _flicked = false;
  bool _isMoving = false;
  engine::Vector3 _movementDirection;
  engine::Vector3 _flickMovementDirection;
};

}  // namespace game
