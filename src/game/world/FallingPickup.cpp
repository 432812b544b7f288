/*
 * Gives a pickup a random slant at its start and then moves it along its own axis each frame. The
 * rotation set in Start is what steers Update, which keeps no direction of its own.
 */
#include "game/world/FallingPickup.h"

#include "game/world/WorldController.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {

namespace {
// Slants from -40 to +25 degrees in steps of 5: most fall a little to the right.
constexpr int SlantStepDegrees = 5;
constexpr int LowestSlantStep = -8;
constexpr int HighestSlantStep = 5;
}  // namespace

void FallingPickup::DeclareFields(engine::Fields<FallingPickup>& fields) {
  HF_FIELD(_speed).Min(0);
  HF_FIELD(_popUpOffset);
}

void FallingPickup::Start() {
  const int step = engine::Random::Range(LowestSlantStep, HighestSlantStep + 1);
  GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(SlantStepDegrees * step)});
}

void FallingPickup::Update() {
  const WorldController* world = WorldController::Instance();
  if (!world) return;
  // In other states the pickup stays where it is and goes on falling from there once play resumes.
  if (!world->GamePlaying() && world->CurrentGameState() != WorldController::GameStateType::GameStartAnimation) return;
  engine::Transform* transform = GetTransform();
  // Up turns with the slant, so subtracting it moves the pickup the way it leans.
  transform->SetPosition(transform->Position() - transform->Up() * (_speed * engine::Time::DeltaTime()));
}

}  // namespace game
