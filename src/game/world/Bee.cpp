/*
 * Moves a bee across the garden, lets a finger launch it and handles what it strikes. Two flags
 * carry the state: _flicked marks a touched bee, and _isMoving is added once Launch accepts the
 * gesture. Update cruises or flies accordingly, and OnTriggerEnter2D counts a contact only when
 * both are set. Strikes, explosions and leaving the play area all end in Destroy, which clears the
 * state and returns the object to the pool. A bee taken out again needs SetDirection before it
 * moves, because Reset zeroes its direction.
 */
#include "game/world/Bee.h"

#include <cmath>

#include "game/audio/AudioController.h"
#include "game/input/InputController.h"
#include "game/world/Acorn.h"
#include "game/world/Hive.h"
#include "game/world/TutorialProgress.h"
#include "game/world/WorldController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CircleCollider2D.h"

namespace game {

namespace {
using Particle = PoolController::PoolParticleType;
using Sound = AudioController::SoundEffectType;
using FlickState = InputController::FlickInputState;

constexpr float LaunchedSpinDegreesPerSecond = 1000.0f;
// Flicks no longer than this are taps, not flicks.
constexpr float MinimumFlickDistance = 0.1f;
constexpr float HiveHitEffectBelow = 1.0f;
constexpr float AcornHitEffectBelow = 0.5f;

void PlayEffect(Particle type, const engine::Vector3& at) {
  if (PoolController* pools = PoolController::Instance()) pools->PlayParticleSystemAtLocation(type, at);
}
void PlaySound(Sound sound) {
  if (AudioController* audio = AudioController::Instance()) audio->PlaySoundEffect(sound);
}
// Compares x and y only, so the depth of bee and finger plays no part.
float PlanarDistance(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void Bee::DeclareFields(engine::Fields<Bee>& fields) {
  HF_FIELD(_poolType);
  HF_FIELD(_damage).Min(0);
  HF_FIELD(_movementSpeed).Min(0);
  HF_FIELD(_flickSpeed).Min(0);
  HF_FIELD(_outOfPlayDistance).Min(0);
  HF_FIELD(_tutorialInfoGameObject);
}

void Bee::Awake() { _collider2D = GetComponent<engine::CircleCollider2D>(); }

// Clears only the launch state, so a direction set before the bee is enabled survives.
void Bee::OnEnable() { ClearLaunch(); }

void Bee::RemapReferences(const engine::ReferenceMap& map) { map.Remap(_tutorialInfoGameObject); }

void Bee::SetDirection(int direction) {
  const float size = engine::Random::Range(0.7f, 1.1f);
  // Only 1 means right; every other value sends the bee left.
  const bool flyingRight = direction == 1;
  // A negative x scale mirrors the picture. For direction 1 and size 0.9 the scale is (-0.9, 0.9,
  // 1), and the label's own x of -1 cancels the mirroring.
  GetTransform()->SetLocalScale({flyingRight ? -size : size, size, 1.0f});
  _movementDirection = flyingRight ? engine::Vector3::Right() : -engine::Vector3::Right();
  // The bomb's label sits under the mirrored picture; turn it back so its text reads.
  if (IsBeeBomb() && _tutorialInfoGameObject)
    _tutorialInfoGameObject->GetTransform()->SetLocalScale({flyingRight ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void Bee::Destroy() {
  // The state is cleared before the object goes back, so that no launch or direction is carried
  // into its next use.
  Reset();
  if (PoolController* pools = PoolController::Instance()) pools->ReturnPooledObject(_poolType, GetGameObject());
}

void Bee::Reset() {
  ClearLaunch();
  _movementDirection = engine::Vector3::Zero();
}

void Bee::ClearLaunch() {
  _flicked = false;
  _isMoving = false;
  _flickMovementDirection = engine::Vector3::Zero();
  GetTransform()->SetLocalEulerAngles(engine::Vector3::Zero());
}

// A missing collider gives 0, which the strict distance test in TouchedAtFlickStart can't pass.
float Bee::TouchRadius() const { return _collider2D ? _collider2D->Radius() : 0.0f; }

// ---- frame step --------------------------------------------------------------

void Bee::UpdateBombLabel() {
  // Update calls this before its game state check, so the label follows ShowRedBeeInfo even while
  // bees stand still.
  if (!IsBeeBomb() || !_tutorialInfoGameObject) return;
  const WorldController* world = WorldController::Instance();
  // With no world controller this is false, and a visible label is hidden.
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
  // Bees move during play and the start animation; in other states they stay where they are and
  // ignore the finger.
  if (!world->GamePlaying() && world->CurrentGameState() != WorldController::GameStateType::GameStartAnimation) return;
  const float dt = engine::Time::DeltaTime();
  if (!_isMoving)
    Cruise(dt);
  else if (_flicked)
    FlyLaunched(dt);
  // Gone for good (a cruise past the edge, a flick that missed): back to the pool, so
  // a long game does not pile up bees nobody sees.
  if (GetGameObject()->ActiveSelf() && OutOfPlay()) Destroy();
}

bool Bee::OutOfPlay() const {
  const engine::Vector3 at = GetTransform()->Position();
  // Comparing squares avoids a square root. The distance is measured from the world origin and
  // ignores z: with a limit of 10, a bee at (6, 8) is still in play, as 100 is not greater than
  // 100.
  return at.x * at.x + at.y * at.y > _outOfPlayDistance * _outOfPlayDistance;
}

void Bee::Cruise(float dt) {
  if (TouchedAtFlickStart()) {
    // A touched bomb goes off at once, without waiting for the finger to lift. Returning here also
    // skips the movement below for a bee that has just been given back.
    if (IsBeeBomb()) return Explode();
    // Every bee and acorn under the finger is marked, so one gesture can launch several.
    _flicked = true;
  }
  const InputController* input = InputController::Instance();
  // Marking needs FlickStart and launching needs None, so the launch waits for the gesture to end.
  if (_flicked && input && input->FlickState() == FlickState::None) Launch();
  // It still cruises in the frame of its launch.
  engine::Transform* transform = GetTransform();
  transform->SetPosition(transform->Position() + _movementDirection * (_movementSpeed * dt));
}

bool Bee::TouchedAtFlickStart() const {
  const InputController* input = InputController::Instance();
  return input && input->FlickState() == FlickState::FlickStart &&
         PlanarDistance(GetTransform()->Position(), input->FlickStartPosition()) < TouchRadius();
}

void Bee::Explode() {
  // The effect needs the bee's position, so it is played before Destroy gives the object back.
  PlayEffect(Particle::GameOver, GetTransform()->Position());
  PlaySound(Sound::Explosion);
  Destroy();
  WorldController* world = WorldController::Instance();
  // During the start animation a bomb still explodes, but it does not end a game.
  if (world && world->GamePlaying()) world->GameOver();
}

void Bee::Launch() {
  // Relies on Cruise having checked that the input controller exists.
  const InputController& input = *InputController::Instance();
  if (PlanarDistance(input.FlickStartPosition(), input.FlickEndPosition()) <= MinimumFlickDistance) {
    _flicked = false;
    return;
  }
  _flickMovementDirection = input.FlickDirection().Normalized();
  // Without this check the bee would count as launched with nowhere to go, spinning on the spot.
  if (_flickMovementDirection == engine::Vector3::Zero()) {
    _flicked = false;
    return;
  }
  // Set before the collider is toggled, because OnTriggerEnter2D ignores contacts while this flag
  // is false.
  _isMoving = true;
  // Off and on again: what the bee already overlaps (a hive it was flicked from under)
  // is reported afresh, now that its strikes count.
  if (_collider2D) {
    _collider2D->SetEnabled(false);
    _collider2D->SetEnabled(true);
  }
}

void Bee::FlyLaunched(float dt) {
  engine::Transform* transform = GetTransform();
  transform->SetPosition(transform->Position() + _flickMovementDirection * (_flickSpeed * dt));
  engine::Vector3 angles = transform->LocalEulerAngles();
  // The bee spins about its own origin, 20 degrees in a frame of 0.02 seconds, so its path stays
  // straight.
  angles.z += LaunchedSpinDegreesPerSecond * dt;
  transform->SetLocalEulerAngles(angles);
}

// ---- strikes -----------------------------------------------------------------

void Bee::OnTriggerEnter2D(engine::Collider2D* other) {
  // Only a launched bee strikes; a cruising one passes through everything.
  if (!_flicked || !_isMoving) return;
  // A hive is looked for first, and an acorn only if there is none; contact with anything else
  // leaves the bee flying.
  engine::GameObject* target = other->AttachedObject();
  if (Hive* hive = target->GetComponent<Hive>())
    Strike(*hive);
  else if (Acorn* acorn = target->GetComponent<Acorn>())
    Strike(*acorn);
}

void Bee::Strike(Hive& hive) {
  // During the tutorial each strike on a hive is counted, whatever state the hit leaves the hive
  // in.
  if (TutorialInProgress())
    if (WorldController* world = WorldController::Instance()) world->AddHiveBreakCount();
  PlayEffect(Particle::HiveHit, hive.GetTransform()->Position() - engine::Vector3::Up() * HiveHitEffectBelow);
  PlaySound(Sound::BeeHit);
  hive.Hit(_damage);
  // Clears both launch flags, so a further contact reported for this bee fails the check in
  // OnTriggerEnter2D and one launch strikes one target.
  Destroy();
}

void Bee::Strike(Acorn& acorn) {
  PlayEffect(Particle::BeeBubble, acorn.GetTransform()->Position() - engine::Vector3::Up() * AcornHitEffectBelow);
  PlaySound(Sound::BeeHit);
  // Only sets the acorn's flag; the fall itself runs in the acorn's own Update.
  acorn.Hit();
  Destroy();
}

void Bee::SetTutorialInfoGameObject(engine::GameObject* label) { _tutorialInfoGameObject = label; }

}  // namespace game
