/*
 * Feeds the shared counter with the coins of the save record, or 0 while there is no save
 * controller.
 */
#include "game/world/UIViewCoin.h"

#include "game/save/SaveGameController.h"
#include "platform/ui/Text.h"

namespace game {

void UIViewCoin::DeclareFields(engine::Fields<UIViewCoin>& fields) { HF_FIELD(_coinText); }

int UIViewCoin::SourceValue() const {
  const SaveGameController* save = SaveGameController::Instance();
  return save ? save->GetSaveGameData().Coin : 0;
}

}  // namespace game
