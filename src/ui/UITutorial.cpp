/*
 * Opens the tutorial pages when they are due and ties them to the game's pause. Display may pause
 * the game and Hide resumes it under the same flag, so the flag should not change while the pages
 * are open, or a pause would be left without its resume.
 */
#include "ui/UITutorial.h"

#include "save/SaveGameController.h"
#include "ui/UIGame.h"
#include "world/GameController.h"

namespace game {

void UITutorial::DeclareFields(engine::Fields<UITutorial>& fields) {
  fields.Add("_tutorialEnabled", &UITutorial::_tutorialEnabled);
  fields.Add("_pauseGameplayDuringTutorial", &UITutorial::_pauseGameplayDuringTutorial);
  fields.Add("_displayUIBackgroundDuringTutorial", &UITutorial::_displayUIBackgroundDuringTutorial);
}

void UITutorial::Display(bool /*displayUIBackground*/) {
  DisplayContract(_displayUIBackgroundDuringTutorial);
  if (_pauseGameplayDuringTutorial)
    if (GameController* game = GameController::Instance()) game->PauseGame();
}

void UITutorial::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
  if (_pauseGameplayDuringTutorial)
    if (GameController* game = GameController::Instance()) game->ResumeGame();
}

void UITutorial::DisplayTutorial() {
  const SaveGameController* save = SaveGameController::Instance();
  // The screen's switch and the player's saved setting must both be on; without a save controller
  // the setting cannot be read, so the pages stay closed.
  if (!_tutorialEnabled || !save || !save->GetSaveGameData().TutorialEnabled) return;
  UIController* ui = UIController::Instance();
  if (!ui) return;
  ui->DisplayUITutorial();
  _tutorialInProgress = true;
  // Locked so the player cannot open the pause screen over the pages.
  if (UIGame* hud = ui->GetUIGame()) hud->SetPauseButtonInteractableState(false);
}

}  // namespace game
