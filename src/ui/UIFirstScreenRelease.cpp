#include "ui/UIFirstScreenRelease.h"

#include "ui/UIController.h"

namespace game {

void UIFirstScreenRelease::DeclareFields(engine::Fields<UIFirstScreenRelease>&) {}

void UIFirstScreenRelease::Start() {
  UIController* ui = UIController::Instance();
  if (!ui) return;
  if (ui->FirstUI() == UIController::FirstUIType::Game)
    ui->DisplayUIGame();
  else
    ui->DisplayUIMainMenu();
}

}  // namespace game
