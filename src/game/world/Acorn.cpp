/*
 * Runs an acorn through its cycle of hanging, flying or falling, leaving play and growing back.
 * Update picks one movement step per frame from the _isMoving and _hit flags, while Hang watches
 * the finger and Launch starts a flight. Trigger contacts with the border or the basket end the
 * trip through Destroy, which starts the regrowth coroutine. That coroutine finishes with Reset,
 * the one place that restores the full hanging state. Awake has to run before any Reset, because
 * it records the position and scale that Reset puts back.
 */
#include "game/world/Acorn.h"

#include <cmath>

#include "game/audio/AudioController.h"
#include "game/input/InputController.h"
#include "game/pool/PoolController.h"
#include "game/world/TutorialProgress.h"
#include "game/world/WorldController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"

namespace game {

namespace {
using Particle = PoolController::PoolParticleType;
using Sound = AudioController::SoundEffectType;
using FlickState = InputController::FlickInputState;

// A frame of 0.02 seconds turns the acorn by 20 degrees.
constexpr float FlyingSpinDegreesPerSecond = 1000.0f;
// A flicked acorn tumbles about a point above the nut, near the stem.
constexpr float SpinPivotBelowCentre = 0.4f;
// The nut hangs this far below the stem where the acorn is placed.
constexpr float NutBelowStem = 0.5f;
constexpr float BorderEffectBelow = 0.3f;
// An acorn that leaves the garden below this height lands on the ground with a thud.
constexpr float GroundSoundHeight = -1.3f;
// Flicks no longer than this are taps, not flicks.
constexpr float MinimumFlickDistance = 0.1f;
constexpr float RegrowScalePerSecond = 2.0f;

// Without a pool controller the effect is simply skipped, and PlaySound does the same without an
// audio controller.
void PlayEffect(Particle type, const engine::Vector3& at) {
  if (PoolController* pools = PoolController::Instance()) pools->PlayParticleSystemAtLocation(type, at);
}
void PlaySound(Sound sound) {
  if (AudioController* audio = AudioController::Instance()) audio->PlaySoundEffect(sound);
}
// Actors move while a game is played and during the start countdown (the tutorial).
bool ActorsMove(const WorldController& world) {
  return world.GamePlaying() || world.CurrentGameState() == WorldController::GameStateType::GameStartAnimation;
}
// Depth is left out, so a difference in z between finger and acorn does not affect a touch.
float PlanarDistance(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void Acorn::DeclareFields(engine::Fields<Acorn>& fields) {
  // Below zero this would hand out time instead of costing it, since the basket contact passes the
  // negated value to AddGameTime.
  HF_FIELD(_gameTimerDecrement).Min(0);
  HF_FIELD(_fallSpeed).Min(0);
  HF_FIELD(_flickSpeed).Min(0);
  HF_FIELD(_glowEffectGameObject);
  HF_FIELD(_tutorialInfoGameObject);
}

void Acorn::Awake() {
  engine::Transform* transform = GetTransform();
  _originalPosition = transform->Position();
  // Only x is kept: regrowth and Reset use it for both x and y and set z to 1.
  _originalScale = transform->LocalScale().x;
  _collider2D = GetComponent<engine::CircleCollider2D>();
}

void Acorn::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(_glowEffectGameObject);
  map.Remap(_tutorialInfoGameObject);
}

// ---- frame step --------------------------------------------------------------

void Acorn::Update() {
  const WorldController* world = WorldController::Instance();
  if (!world || !ActorsMove(*world)) return;
  const float dt = engine::Time::DeltaTime();
  // Flight goes before falling, so an acorn struck by a bee in mid-flight keeps flying. Once
  // either flag is set, Hang no longer runs and the acorn can't be flicked again until a Reset.
  if (_isMoving) return Fly(dt);
  if (_hit) return Fall(dt);
  Hang();
}

void Acorn::Fly(float dt) {
  engine::Transform* transform = GetTransform();
  const engine::Vector3 moved = transform->Position() + _flickMovementDirection * (_flickSpeed * dt);
  // Tumble about a point on the acorn's own axis, as if spun by its stem.
  const engine::Vector3 pivot = moved - transform->Up() * SpinPivotBelowCentre;
  // Position and z angle turn by the same amount, so the pivot itself travels in a straight line
  // while the acorn circles it at a distance of 0.4.
  const float angle = FlyingSpinDegreesPerSecond * dt;
  const float radians = angle * engine::Mathf::Deg2Rad;
  const float c = std::cos(radians), s = std::sin(radians);
  const engine::Vector3 arm = moved - pivot;
  transform->SetPosition({pivot.x + arm.x * c - arm.y * s, pivot.y + arm.x * s + arm.y * c, moved.z});
  engine::Vector3 angles = transform->EulerAngles();
  angles.z += angle;
  transform->SetEulerAngles(angles);
}

void Acorn::Fall(float dt) {
  engine::Transform* transform = GetTransform();
  // Movement follows the acorn's own down direction. Reset clears its rotation, so after one it
  // falls straight down.
  transform->SetPosition(transform->Position() - transform->Up() * (_fallSpeed * dt));
}

void Acorn::Hang() {
  const InputController* input = InputController::Instance();
  if (!input) return;
  // Every acorn and bee under the finger is marked, so one gesture can launch several.
  if (input->FlickState() == FlickState::FlickStart &&
      PlanarDistance(input->FlickStartPosition(), TouchPoint()) < TouchRadius())
    _flicked = true;
  // The mark is set at the start of the gesture but acted on only when the flick state is back to
  // None, when Launch reads the start and end positions.
  if (_flicked && input->FlickState() == FlickState::None) Launch();
}

void Acorn::Launch() {
  // Dereferenced without a check: Hang, the caller, has already returned if there is no input
  // controller.
  const InputController& input = *InputController::Instance();
  if (PlanarDistance(input.FlickStartPosition(), input.FlickEndPosition()) > MinimumFlickDistance)
    _flickMovementDirection = input.FlickDirection().Normalized();
  else
    _flickMovementDirection = engine::Vector3::Zero();
  if (_flickMovementDirection == engine::Vector3::Zero()) {
    // A tap or a zero direction drops the mark, so the acorn goes on hanging and can be flicked by
    // a later gesture.
    _flicked = false;
    return;
  }
  PlayEffect(Particle::AcornFlick, TouchPoint());
  PlaySound(Sound::Acorn);
  _isMoving = true;
  if (TutorialInProgress())
    if (WorldController* world = WorldController::Instance()) world->AddAcornFlickCount();
}

engine::Vector3 Acorn::TouchPoint() const { return GetTransform()->Position() - engine::Vector3::Up() * NutBelowStem; }

// Twice the collider's radius makes the acorn easier to touch. Without a collider the radius is 0,
// and as the distance test is strict, no touch succeeds.
float Acorn::TouchRadius() const { return _collider2D ? 2.0f * _collider2D->Radius() : 0.0f; }

// ---- contacts ----------------------------------------------------------------

void Acorn::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->CompareTag("BlackBox")) {
    // Taken before Destroy, which moves the acorn back to its branch; both the effect and the
    // height test need the place where it left.
    const engine::Vector3 at = GetTransform()->Position();
    PlayEffect(Particle::AcornBubble, at - engine::Vector3::Up() * BorderEffectBelow);
    if (at.y < GroundSoundHeight) PlaySound(Sound::HoneyHit);
    Destroy();
  } else if (other->CompareTag("Basket")) {
    PlayEffect(Particle::AcornHit, other->GetTransform()->Position());
    PlaySound(Sound::Bomb);
    // Knocked into the basket between games, it costs nothing.
    WorldController* world = WorldController::Instance();
    // With the default decrement of 10 this passes -10.
    if (world && world->GamePlaying()) world->AddGameTime(-_gameTimerDecrement);
    Destroy();
  }
}

// ---- leaving play and growing back -----------------------------------------

void Acorn::Destroy() {
  // Reset has to come first. It stops all coroutines, so calling it after StartCoroutine would end
  // the regrowth, and it also restores the scale, collider and glow that the lines below take
  // away.
  Reset();
  StopCoroutine(_respawnCoroutine);
  _respawnCoroutine = StartCoroutine(RespawnCoroutine());
  // Keeps the shrunk acorn out of contacts until the Reset at the end of regrowth switches the
  // collider on again.
  if (_collider2D) _collider2D->SetEnabled(false);
  if (_glowEffectGameObject) _glowEffectGameObject->SetActive(false);
  engine::Transform* transform = GetTransform();
  transform->SetLocalScale(engine::Vector3::Zero());
  transform->SetPosition(_originalPosition);
}

void Acorn::Reset() {
  _hit = false;
  _isMoving = false;
  _flicked = false;
  if (_collider2D) _collider2D->SetEnabled(true);
  engine::Transform* transform = GetTransform();
  transform->SetPosition(_originalPosition);
  transform->SetLocalScale({_originalScale, _originalScale, 1.0f});
  transform->SetEulerAngles(engine::Vector3::Zero());
  if (_glowEffectGameObject) _glowEffectGameObject->SetActive(true);
  StopAllCoroutines();
}

bool Acorn::Regrowing() const { return engine::Engine::Current().Routines().IsRunning(_respawnCoroutine); }

engine::Routine Acorn::RespawnCoroutine() {
  _isMoving = false;
  _flicked = false;
  co_await engine::WaitForSeconds{engine::Random::Range(1.5f, 2.5f)};
  float scale = 0.0f;
  while (true) {
    if (scale >= _originalScale) {
      // Brings back the collider and the glow along with the full scale.
      Reset();
      co_return;
    }
    // At 2 units of scale per second, a full scale of 1 takes half a second. The cap keeps a long
    // frame from overshooting, and lets the test above end the loop on the next pass.
    scale = std::min(scale + RegrowScalePerSecond * engine::Time::DeltaTime(), _originalScale);
    GetTransform()->SetLocalScale({scale, scale, 1.0f});
    co_await engine::NextFrame{};
  }
}

void Acorn::ShowTutorialInfo() {
  if (_tutorialInfoGameObject) _tutorialInfoGameObject->SetActive(true);
}

void Acorn::HideTutorialInfo() {
  if (_tutorialInfoGameObject) _tutorialInfoGameObject->SetActive(false);
}

void Acorn::SetTutorialInfoGameObject(engine::GameObject* label) { _tutorialInfoGameObject = label; }

}  // namespace game
