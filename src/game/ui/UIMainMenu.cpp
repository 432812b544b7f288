#include "game/ui/UIMainMenu.h"

#include "game/save/SaveGameController.h"
#include "game/world/GameController.h"
#include "game/world/WorldController.h"

namespace game {

namespace {
// Screens reached from the main menu and back, and screens over a game that is paused
// rather than over: coming back from them is no reason to clear the garden.
bool KeepsTheWorld(UIController::UIType closedLast) {
  using T = UIController::UIType;
  return closedLast == T::Options || closedLast == T::Credits || closedLast == T::Shop || closedLast == T::Mission ||
         closedLast == T::Pause || closedLast == T::Tutorial;
}
}  // namespace

void UIMainMenu::DeclareFields(engine::Fields<UIMainMenu>&) {}

void UIMainMenu::Display(bool displayUIBackground) {
  DisplayContract(displayUIBackground);
  const GameController* game = GameController::Instance();
  const UIController* ui = UIController::Instance();
  if (game && game->GamePlayCounter() >= 1 && ui && !KeepsTheWorld(ui->PreviouslyUsedUI()))
    if (WorldController* world = WorldController::Instance()) world->ClearGame();
  if (SaveGameController* save = SaveGameController::Instance()) {
    ++save->GetSaveGameData().GamePlayCounter;
    save->SaveGame();
  }
}

void UIMainMenu::Hide(bool hideUIBackground) { HideContract(hideUIBackground); }

}  // namespace game
