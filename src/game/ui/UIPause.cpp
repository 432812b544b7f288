/*
 * Pauses the game when the screen is shown and resumes it when the screen is hidden, and uses the
 * pause to check the connection and request ads.
 */
#include "game/ui/UIPause.h"

#include "game/ads/AdController.h"
#include "game/world/GameController.h"

namespace game {

void UIPause::DeclareFields(engine::Fields<UIPause>& fields) { HF_FIELD(_pauseEnabled); }

void UIPause::Display(bool displayUIBackground) {
  // Leaves before DisplayContract, so a refused request neither shows the screen nor pauses the
  // game.
  if (!_pauseEnabled) return;
  DisplayContract(displayUIBackground);
  if (GameController* game = GameController::Instance()) game->PauseGame();
  if (AdController* ads = AdController::Instance()) ads->CheckInternetConnectionAndRequest();
}

void UIPause::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
  if (GameController* game = GameController::Instance()) game->ResumeGame();
}

}  // namespace game
