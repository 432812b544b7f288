/*
 * Handles what a falling drop touches: the border makes it splash, the basket turns it into game
 * time with a sound, a particle effect and a pop-up. Either way the drop goes back to its pool
 * instead of being destroyed, and other colliders are ignored.
 */
#include "game/world/Honey.h"

#include <cmath>
#include <cstdio>

#include "game/audio/AudioController.h"
#include "game/pool/PoolController.h"
#include "game/world/GameController.h"
#include "game/world/TutorialProgress.h"
#include "game/world/WorldController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
using Particle = PoolController::PoolParticleType;
}  // namespace

void Honey::DeclareFields(engine::Fields<Honey>& fields) {
  fields.Inherit<FallingPickup>();
  HF_FIELD(_gameTimeIncrement);
}

void Honey::OnTriggerEnter2D(engine::Collider2D* other) {
  PoolController* pools = PoolController::Instance();
  const engine::Vector3 at = GetTransform()->Position();
  if (other->CompareTag("BlackBox")) {
    if (pools) pools->PlayParticleSystemAtLocation(Particle::HoneyDrop, at);
    ReturnToPool();
  } else if (other->CompareTag("Basket")) {
    WorldController* world = WorldController::Instance();
    // The catch is counted only for the tutorial's practice stages.
    if (world && TutorialInProgress()) world->AddHoneyCount();
    if (pools) pools->PlayParticleSystemAtLocation(Particle::HoneyHit, at);
    if (AudioController* audio = AudioController::Instance())
      audio->PlaySoundEffect(AudioController::SoundEffectType::WaterDrop);
    // Whatever the state: in practice honey only falls while a game runs or counts in.
    if (world) {
      world->AddGameTime(_gameTimeIncrement);
      ShowTimeGained(*world);
    }
    // Comes last, since the pop-up above is placed from this drop's transform.
    ReturnToPool();
  }
}

// With a drain of 2 units per second, 8 units read "+4s" and 5 units "+2.5s". A drain of zero or
// less cannot be divided by, so the units are then shown as they are.
std::string Honey::TimeGainedText(float timerUnits, float unitsPerSecond) {
  // The timer drains in its own units; the player reads seconds of play.
  const float seconds = unitsPerSecond > 0.0f ? timerUnits / unitsPerSecond : timerUnits;
  // Rounding to tenths before choosing the format makes 3.96 seconds read "+4s" and not "+4.0s".
  const float tenths = std::round(seconds * 10.0f);
  char text[32];
  if (std::fmod(tenths, 10.0f) == 0.0f)
    std::snprintf(text, sizeof text, "+%.0fs", tenths / 10.0f);
  else
    std::snprintf(text, sizeof text, "+%.1fs", tenths / 10.0f);
  return text;
}

void Honey::ShowTimeGained(const WorldController& world) {
  GameController* game = GameController::Instance();
  if (!game) return;
  game->DisplayWorldUIGameObjectAndPool(PoolController::PoolType::WorldUIGameObject,
                                        world.PoolWorldUIContainerRectTransform(), GetTransform(), PopUpOffset(),
                                        TimeGainedText(_gameTimeIncrement, world.GameTimeDecrement()));
}

void Honey::ReturnToPool() {
  if (PoolController* pools = PoolController::Instance())
    pools->ReturnPooledObject(PoolController::PoolType::Honey, GetGameObject());
}

}  // namespace game
