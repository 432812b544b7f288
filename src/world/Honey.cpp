/*
 * Decides what a falling honey drop does when it touches something. The border only makes it
 * splash, while the basket also plays a sound and adds game time; either way the drop ends in its
 * pool. Contact with anything else is ignored and the drop falls on.
 */
#include "world/Honey.h"

#include "audio/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "pool/PoolController.h"
#include "ui/UIController.h"
#include "ui/UITutorial.h"
#include "world/WorldController.h"

namespace game {

namespace {
using Particle = PoolController::PoolParticleType;

bool TutorialInProgress() {
  // A missing controller or tutorial screen counts as no tutorial, so a catch is then handled as
  // in ordinary play.
  const UIController* ui = UIController::Instance();
  const UITutorial* tutorial = ui ? ui->GetUITutorial() : nullptr;
  return tutorial && tutorial->TutorialInProgress();
}
}  // namespace

void Honey::DeclareFields(engine::Fields<Honey>& fields) {
  // Takes in the fields the shared base declares, so only honey's own is listed here.
  fields.Inherit<FallingPickup>();
  fields.Add("_gameTimeIncrement", &Honey::_gameTimeIncrement);
}

void Honey::OnTriggerEnter2D(engine::Collider2D* other) {
  PoolController* pools = PoolController::Instance();
  // Copied before the drop goes back to its pool, so the effect plays where the touch happened.
  const engine::Vector3 at = GetTransform()->Position();
  if (other->CompareTag("BlackBox")) {
    if (pools) pools->PlayParticleSystemAtLocation(Particle::HoneyDrop, at);
    ReturnToPool();
  } else if (other->CompareTag("Basket")) {
    WorldController* world = WorldController::Instance();
    // Catches are counted only for the tutorial's practice; the time below is added in both cases.
    if (world && TutorialInProgress()) world->AddHoneyCount();
    if (pools) pools->PlayParticleSystemAtLocation(Particle::HoneyHit, at);
    if (AudioController* audio = AudioController::Instance())
      audio->PlaySoundEffect(AudioController::SoundEffectType::WaterDrop);
    // Whatever the state: in practice honey only falls while a game runs or counts in.
    if (world) world->AddGameTime(_gameTimeIncrement);
    ReturnToPool();
  }
}

void Honey::ReturnToPool() {
  if (PoolController* pools = PoolController::Instance())
    pools->ReturnPooledObject(PoolController::PoolType::Honey, GetGameObject());
}

}  // namespace game
