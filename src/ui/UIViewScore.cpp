/*
 * Feeds the counter from the save record's score, or 0 without a save controller.
 */
#include "ui/UIViewScore.h"

#include "save/SaveGameController.h"

namespace game {

int UIViewScore::SourceValue() const {
  const SaveGameController* save = SaveGameController::Instance();
  return save ? save->GetSaveGameData().Score : 0;
}

}  // namespace game
