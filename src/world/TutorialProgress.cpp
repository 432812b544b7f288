/*
 * Asks the UI controller's tutorial screen for its state; without either one the answer is false.
 */
#include "world/TutorialProgress.h"

#include "ui/UIController.h"
#include "ui/UITutorial.h"

namespace game {

bool TutorialInProgress() {
  const UIController* ui = UIController::Instance();
  const UITutorial* tutorial = ui ? ui->GetUITutorial() : nullptr;
  return tutorial && tutorial->TutorialInProgress();
}

}  // namespace game
