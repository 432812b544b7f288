/*
 * Runs an endless coroutine from Start that waits one interval and then calls Beat, which fires
 * the sun's trigger and replays the explosion.
 */
#include "app/showcase/DemoHeartbeat.h"

#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"

namespace app {

void DemoHeartbeat::DeclareFields(engine::Fields<DemoHeartbeat>& fields) {
  HF_FIELD(_sun);
  HF_FIELD(_explosion);
  HF_FIELD(_sunTrigger);
  // The lower bound matters because Beats has no other pause in its loop.
  HF_FIELD(_interval).Range(0.05, 3600);
}

void DemoHeartbeat::Start() { StartCoroutine(Beats()); }

void DemoHeartbeat::Beat() {
  if (engine::Animator* sun = _sun.Get()) sun->SetTrigger(_sunTrigger);
  if (engine::ParticleSystem* explosion = _explosion.Get()) explosion->Play();
}

engine::Routine DemoHeartbeat::Beats() {
  while (true) {
    // The wait comes first, so nothing happens until one interval after Start.
    co_await engine::WaitForSeconds{_interval};
    Beat();
  }
}

}  // namespace app
