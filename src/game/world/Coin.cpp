/*
 * Handles what happens when a falling coin touches something, told apart by the tag of the other
 * collider. The border gives a bubble effect, the basket a hit effect, a sound, a banked coin and
 * a pop-up; other tags are ignored. Each controller may be absent, and its part is then skipped.
 */
#include "game/world/Coin.h"

#include "game/audio/AudioController.h"
#include "game/pool/PoolController.h"
#include "game/world/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace game {

void Coin::DeclareFields(engine::Fields<Coin>& fields) { fields.Inherit<FallingPickup>(); }

namespace {
using Particle = PoolController::PoolParticleType;
}

void Coin::OnTriggerEnter2D(engine::Collider2D* other) {
  PoolController* pools = PoolController::Instance();
  const engine::Vector3 at = GetTransform()->Position();
  if (other->CompareTag("BlackBox")) {
    if (pools) pools->PlayParticleSystemAtLocation(Particle::CoinBubble, at);
    ReturnToPool();
  } else if (other->CompareTag("Basket")) {
    if (pools) pools->PlayParticleSystemAtLocation(Particle::CoinHit, at);
    if (AudioController* audio = AudioController::Instance())
      audio->PlaySoundEffect(AudioController::SoundEffectType::Coin);
    // The bank grows by one and is saved at once, also during the tutorial.
    if (GameController* game = GameController::Instance()) {
      game->AddCoin(1, 0.0f);
      game->DisplayWorldUIImageAndTextAndPool(GetTransform(), PopUpOffset(), "+1");
    }
    // Returning comes last, because the pop-up above still takes its place from this coin's
    // transform.
    ReturnToPool();
  }
}

void Coin::ReturnToPool() {
  if (PoolController* pools = PoolController::Instance())
    pools->ReturnPooledObject(PoolController::PoolType::Coin, GetGameObject());
}

}  // namespace game
