#pragma once

#include "platform/core/Behaviour.h"
#include "platform/scene/Fields.h"

namespace game {

// Stands in for the age gate until the game has one: when the game scene starts, it
// releases the game as the age gate does once the player's age range is known: it
// applies the player's sound settings, starts the music and asks the screen controller
// for the first screen. Keep it after the screen
// controller in the scene, so the screens are parked first.
class UIFirstScreenRelease : public engine::Cloneable<UIFirstScreenRelease, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(UIFirstScreenRelease);

  void Start() override;
};

}  // namespace game
