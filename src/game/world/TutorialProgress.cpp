/*
 * Asks the current game screens for their tutorial pages and answers false when either of them is
 * absent.
 */
#include "game/world/TutorialProgress.h"

#include "game/world/GameScreens.h"
#include "game/world/TutorialPages.h"

namespace game {

bool TutorialInProgress() {
  const GameScreens* screens = GameScreens::Current();
  const TutorialPages* tutorial = screens ? screens->Tutorial() : nullptr;
  return tutorial && tutorial->TutorialInProgress();
}

}  // namespace game
