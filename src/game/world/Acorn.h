#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"

namespace engine {
class CircleCollider2D;
class GameObject;
}  // namespace engine

namespace game {

// An acorn hanging at a fixed place in the garden. A finger can flick it away; a
// flicked bee knocks it down. In the basket it costs game time; out of the play area it
// simply vanishes. Either way it grows back on its branch after a short pause. The world
// controller resets every acorn at the start of a game.
class Acorn final : public engine::Cloneable<Acorn, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(Acorn);

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void RemapReferences(const engine::ReferenceMap& map) override;

  // Back on its branch at full size, still, glowing, any regrowth ended.
  void Reset();
  // Struck by a flicked bee: it falls from its next frame on.
  void Hit() { _hit = true; }
  void ShowTutorialInfo();
  void HideTutorialInfo();

  // Designer fields.
  void SetTutorialInfoGameObject(engine::GameObject* label);

  float GameTimerDecrement() const { return _gameTimerDecrement; }
  bool IsHit() const { return _hit; }
  bool IsMoving() const { return _isMoving; }
  bool Flicked() const { return _flicked; }
  bool Regrowing() const;
  const engine::Vector3& FlickMovementDirection() const { return _flickMovementDirection; }
  const engine::Vector3& OriginalPosition() const { return _originalPosition; }

 private:
  void Fly(float dt);
  void Fall(float dt);
  void Hang();
  void Launch();
  // Leaves play: shrunk to nothing at its place, then grows back.
  void Destroy();
  engine::Routine RespawnCoroutine();
  // Where a finger touches it: the nut hangs below the stem.
  engine::Vector3 TouchPoint() const;
  float TouchRadius() const;

  float _gameTimerDecrement = 10.0f;
  float _fallSpeed = 6.0f;
  float _flickSpeed = 12.0f;
  engine::Ref<engine::GameObject> _glowEffectGameObject;
  engine::Ref<engine::GameObject> _tutorialInfoGameObject;
  bool _hit = false;
  bool _isMoving = false;
  bool _flicked = false;
  engine::Vector3 _flickMovementDirection;
  engine::Vector3 _originalPosition;
  float _originalScale = 1.0f;
  engine::Ref<engine::CircleCollider2D> _collider2D;
  engine::RoutineHandle _respawnCoroutine;
};

}  // namespace game
