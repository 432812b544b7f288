/*
 * Asks the player yes-or-no questions with one shared dialog. A question method passes its type
 * and texts to Ask, which stores them through Setup and has the UIController show the dialog; a
 * later Yes reads the stored type and runs the matching answer. _confirm is the only link between
 * the two, so a new question replaces the one before it. Controllers are fetched at each use, and
 * a step whose controller is absent is skipped.
 */
#include "game/ui/UIConfirm.h"

#include <string>

#include "game/ads/AdController.h"
#include "game/audio/AudioController.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIDialogWords.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIOptions.h"
#include "game/ui/UIShop.h"
#include "game/world/GameController.h"
#include "platform/services/Application.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
void PlayClick() {
  if (AudioController* audio = AudioController::Instance())
    audio->PlaySoundEffect(AudioController::SoundEffectType::ButtonClick);
}

// Gives 0 without an ad controller, and the question then names 0 as the amount.
int RewardAmount() {
  const AdController* ads = AdController::Instance();
  return ads ? ads->AdmobRewardBasedVideoRewardAmount() : 0;
}
}  // namespace

void UIConfirm::DeclareFields(engine::Fields<UIConfirm>& fields) {
  HF_FIELD(_titleText);
  HF_FIELD(_contentText);
  fields.Action("Yes", &UIConfirm::Yes);
  fields.Action("QuitApplication", &UIConfirm::QuitApplication);
  fields.Action("EnableTutorial", &UIConfirm::EnableTutorial);
  fields.Action("ResetGame", &UIConfirm::ResetGame);
  fields.Action("RewardBasedVideoAdCurrency", &UIConfirm::RewardBasedVideoAdCurrency);
}

void UIConfirm::Display(bool displayUIBackground) { DisplayContract(displayUIBackground); }
void UIConfirm::Hide(bool hideUIBackground) { HideContract(hideUIBackground); }

// Only fills the dialog and doesn't show it. The type is stored even when a label is missing, so
// Yes still runs the right answer.
void UIConfirm::Setup(ConfirmType type, std::string_view titleText, std::string_view contentText) {
  _confirm = type;
  if (engine::Text* title = _titleText.Get()) title->SetText(titleText);
  if (engine::Text* content = _contentText.Get()) content->SetText(contentText);
}

// The texts are set before the dialog is shown, so it doesn't open with those of the last
// question.
void UIConfirm::Ask(ConfirmType type, std::string_view titleText, std::string_view contentText) {
  Setup(type, titleText, contentText);
  if (UIController* ui = UIController::Instance()) ui->DisplayUIConfirm();
}

// ---- the questions -----------------------------------------------------------------

void UIConfirm::QuitApplication() {
  PlayClick();
  Ask(ConfirmType::QuitApplication, "Exit Game",
      "Would you like to " + UIDialogWords::WarningColorTag() + "exit the game" + UIDialogWords::CloseTag + "?");
}

void UIConfirm::EnableTutorial() {
  PlayClick();
  Ask(ConfirmType::EnableTutorial, "Display Tutorial",
      "Would you like the tutorial to be played on the next game play?");
}

void UIConfirm::ResetGame() {
  PlayClick();
  Ask(ConfirmType::ResetGame, "Reset Game",
      "Are you sure you want to " + UIDialogWords::WarningColorTag() + "reset the game" + UIDialogWords::CloseTag +
          "?");
}

// The amount is read when the question is asked; a later change doesn't alter the text on show.
void UIConfirm::RewardBasedVideoAdCurrency() {
  PlayClick();
  Ask(ConfirmType::RewardBasedVideoAdCurrency, "Reward Video Ad",
      "View this ad to receive " + UIDialogWords::CurrencyColorTag() + std::to_string(RewardAmount()) + " " +
          UIDialogWords::CurrencyWord() + UIDialogWords::CloseTag + "?");
}

// Unlike the other questions, this one plays no click and isn't among the actions declared above,
// so it has to be called from code.
void UIConfirm::MissionComplete() {
  Ask(ConfirmType::MissionComplete, "Mission Complete",
      "Would you like to claim your " + UIDialogWords::RewardColorTag() + "mission reward" + UIDialogWords::CloseTag +
          " now?");
}

// ---- yes ---------------------------------------------------------------------------

void UIConfirm::Yes() {
  // No click is played here: the tutorial, reset and mission answers play their own, while
  // quitting and the reward video go without.
  switch (_confirm) {
    case ConfirmType::QuitApplication:
      engine::Application::Quit();
      break;
    case ConfirmType::EnableTutorial:
      YesEnableTutorial();
      break;
    case ConfirmType::ResetGame:
      YesResetGame();
      break;
    case ConfirmType::RewardBasedVideoAdCurrency:
      YesRewardBasedVideoAdCurrency();
      break;
    case ConfirmType::MissionComplete:
      YesMissionComplete();
      break;
  }
}

// Shared by the tutorial and reset answers. Only the dialog's own Hide passes true for the
// background; the options screen and the menu pass false.
void UIConfirm::BackToMainMenuFromOptions() {
  Hide(true);
  if (UIController* ui = UIController::Instance()) {
    if (UIOptions* options = ui->GetUIOptions()) options->Hide(false);
    if (UIMainMenu* menu = ui->GetUIMainMenu()) menu->Display(false);
  }
}

void UIConfirm::YesEnableTutorial() {
  if (SaveGameController* save = SaveGameController::Instance()) {
    // Set before SaveGame, so that the flag is part of what gets saved.
    save->GetSaveGameData().TutorialEnabled = true;
    save->SaveGame();
  }
  BackToMainMenuFromOptions();
  PlayClick();
}

// The running game's values and the saved record are cleared separately, and either is still reset
// if the other's controller is absent.
void UIConfirm::YesResetGame() {
  if (GameController* game = GameController::Instance()) {
    game->ResetGameCounters();
    game->SetScore(0, 0.25f);
    game->SetCoin(0, 0.25f);
  }
  // EquipShopItem below is given no item, so keep the reset of the record ahead of it.
  if (SaveGameController* save = SaveGameController::Instance()) {
    save->GetSaveGameData().ResetGame();
    save->SaveGame();
  }
  // The beekeepers go back to the basket every player starts with.
  if (UIController* ui = UIController::Instance())
    if (UIShop* shop = ui->GetUIShop()) shop->EquipShopItem();
  BackToMainMenuFromOptions();
  // The options screen shows the reset values.
  if (UIController* ui = UIController::Instance())
    if (UIOptions* options = ui->GetUIOptions()) options->UpdateGameUI();
  PlayClick();
}

void UIConfirm::YesRewardBasedVideoAdCurrency() {
  // The interface is hidden before the video is requested. No coins are added in this method,
  // which only starts the ad.
  if (UIController* ui = UIController::Instance()) ui->UIHide();
  if (AdController* ads = AdController::Instance()) ads->DisplayRewardBasedVideo();
}

// Clears away the dialog, the game-over screen and the HUD, in that order; only the HUD's call
// passes false for the background.
void UIConfirm::YesMissionComplete() {
  PlayClick();
  Hide(true);
  if (UIController* ui = UIController::Instance()) {
    if (UIGameOver* gameOver = ui->GetUIGameOver()) gameOver->Hide(true);
    if (UIGame* hud = ui->GetUIGame()) hud->Hide(false);
  }
}

}  // namespace game
