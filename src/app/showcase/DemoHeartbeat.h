#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/scene/Fields.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace app {

// The drawing showcase's clock: every `_interval` seconds of game time it pulls the
// sun's trigger (its animator shakes it) and sets the explosion off again, smoke and
// all. Either may be left out or gone; the beat goes on for the other.
class DemoHeartbeat : public engine::Cloneable<DemoHeartbeat, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(DemoHeartbeat);

  void Start() override;
  // One beat now: the trigger pulled and the explosion played.
  void Beat();

 private:
  engine::Routine Beats();

  engine::Ref<engine::Animator> _sun;
  engine::Ref<engine::ParticleSystem> _explosion;
  std::string _sunTrigger = "Move";
  float _interval = 2.0f;
};

}  // namespace app
