/*
 * Moves a bee frame by frame, either cruising along the direction SetDirection chose or, once
 * flicked, flying along its flick direction while spinning. Leaving play clears this state before
 * the object goes back to its pool, so a reused bee is upright and has no direction until
 * SetDirection is called again.
 */
#include "world/Bee.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "world/WorldController.h"

namespace game {

namespace {
constexpr float LaunchedSpinDegreesPerSecond = 1000.0f;
}

void Bee::RemapReferences(const engine::ReferenceMap& map) { map.Remap(_tutorialInfoGameObject); }

void Bee::SetDirection(int direction) {
  const float size = engine::Random::Range(0.7f, 1.1f);
  const bool flyingRight = direction == 1;
  // A negative x scale mirrors the picture: direction 1 with a drawn size of 0.9 gives (-0.9, 0.9,
  // 1).
  GetTransform()->SetLocalScale({flyingRight ? -size : size, size, 1.0f});
  _movementDirection = flyingRight ? engine::Vector3::Right() : -engine::Vector3::Right();
  // The bomb's label sits under the mirrored picture; turn it back so its text reads.
  if (IsBeeBomb() && _tutorialInfoGameObject)
    _tutorialInfoGameObject->GetTransform()->SetLocalScale({flyingRight ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void Bee::Destroy() {
  // Cleared before the return, because from then on the pool may hand the object out again.
  Reset();
  if (PoolController* pools = PoolController::Instance()) pools->ReturnPooledObject(_poolType, GetGameObject());
}

void Bee::Reset() {
  _flicked = false;
  _isMoving = false;
  _movementDirection = engine::Vector3::Zero();
  _flickMovementDirection = engine::Vector3::Zero();
  GetTransform()->SetLocalEulerAngles(engine::Vector3::Zero());
}

void Bee::UpdateBombLabel() {
  if (!IsBeeBomb() || !_tutorialInfoGameObject) return;
  const WorldController* world = WorldController::Instance();
  const bool show = world && world->ShowRedBeeInfo();
  if (show)
    _tutorialInfoGameObject->SetActive(true);
  else if (_tutorialInfoGameObject->ActiveSelf())
    _tutorialInfoGameObject->SetActive(false);
}

void Bee::Update() {
  UpdateBombLabel();
  const WorldController* world = WorldController::Instance();
  if (!world) return;
  // Bees also fly during the start animation; in other states they stay where they are, though the
  // label above is still updated.
  if (!world->GamePlaying() && world->CurrentGameState() != WorldController::GameStateType::GameStartAnimation) return;

  engine::Transform* transform = GetTransform();
  const float dt = engine::Time::DeltaTime();
  // False here means cruising, not standing still: the flag marks a bee that has left its cruise,
  // and only then is the flick looked at.
  if (!_isMoving) {
    transform->SetPosition(transform->Position() + _movementDirection * (_movementSpeed * dt));
    return;
  }
  if (_flicked) {
    transform->SetPosition(transform->Position() + _flickMovementDirection * (_flickSpeed * dt));
    engine::Vector3 angles = transform->LocalEulerAngles();
    // Scaled by the frame time, so the spin does not depend on the frame rate: a 0.02 s frame
    // turns the bee 20 degrees.
    angles.z += LaunchedSpinDegreesPerSecond * dt;
    transform->SetLocalEulerAngles(angles);
  }
}

}  // namespace game
