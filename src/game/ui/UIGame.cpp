/*
 * Ties the start and end of play to this screen being shown and hidden. Display counts the game,
 * brings up the tutorial, starts the world and shows the banner; Hide takes the banner down again.
 * The reward button is switched the opposite way to the screen, starting from on in Awake. A
 * controller that is absent only drops its own step.
 */
#include "game/ui/UIGame.h"

#include "game/ads/AdController.h"
#include "game/ui/UITutorial.h"
#include "game/world/GameController.h"
#include "game/world/WorldController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

void UIGame::DeclareFields(engine::Fields<UIGame>& fields) {
  HF_FIELD(_rewardBasedVideoAdCurrencyButtonGameObject);
  HF_FIELD(_pauseButton);
}

void UIGame::Awake() {
  UIScreen::Awake();
  SetRewardButtonActive(true);
}

void UIGame::Display(bool displayUIBackground) {
  DisplayContract(displayUIBackground);
  // UIMainMenu::Display clears the world only when the game play counter is at least 1.
  if (GameController* game = GameController::Instance()) game->IncrementGamePlayCounter();
  if (UIController* ui = UIController::Instance())
    if (UITutorial* tutorial = ui->GetUITutorial()) tutorial->DisplayTutorial();
  if (WorldController* world = WorldController::Instance()) world->StartGame();
  SetRewardButtonActive(false);
  if (AdController* ads = AdController::Instance()) ads->DisplayBanner();
}

void UIGame::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
  if (AdController* ads = AdController::Instance()) ads->HideBanner();
  SetRewardButtonActive(true);
}

void UIGame::SetPauseButtonInteractableState(bool state) {
  if (engine::Button* button = _pauseButton.Get()) button->SetInteractable(state);
}

void UIGame::SetRewardButtonActive(bool active) const {
  if (engine::GameObject* button = _rewardBasedVideoAdCurrencyButtonGameObject.Get()) button->SetActive(active);
}

}  // namespace game
