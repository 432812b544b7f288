#include "game/world/TutorialProgress.h"

#include "game/ui/UIController.h"
#include "game/ui/UITutorial.h"

namespace game {

bool TutorialInProgress() {
  const UIController* ui = UIController::Instance();
  const UITutorial* tutorial = ui ? ui->GetUITutorial() : nullptr;
  return tutorial && tutorial->TutorialInProgress();
}

}  // namespace game
