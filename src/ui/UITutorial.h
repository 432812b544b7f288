#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The tutorial pages shown over the HUD at the start of a first game. While a tutorial
// runs, the world controller steps the in-game tutorial instead of the timed game.
class UITutorial : public engine::Cloneable<UITutorial, engine::Behaviour> {
 public:
  bool TutorialInProgress() const { return _tutorialInProgress; }

 protected:
  bool _tutorialInProgress = false;
};

}  // namespace game
