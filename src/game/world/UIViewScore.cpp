/*
 * Feeds the shared counter with the score of the save record, or 0 while there is no save
 * controller.
 */
#include "game/world/UIViewScore.h"

#include "game/save/SaveGameController.h"
#include "platform/ui/Text.h"

namespace game {

void UIViewScore::DeclareFields(engine::Fields<UIViewScore>& fields) { HF_FIELD(_scoreText); }

int UIViewScore::SourceValue() const {
  const SaveGameController* save = SaveGameController::Instance();
  return save ? save->GetSaveGameData().Score : 0;
}

}  // namespace game
