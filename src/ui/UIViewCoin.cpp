/*
 * Binds the inherited label to the "_coinText" field and supplies the coins to count to, or 0
 * without a save controller.
 */
#include "ui/UIViewCoin.h"

#include "platform/ui/Text.h"
#include "save/SaveGameController.h"

namespace game {

void UIViewCoin::DeclareFields(engine::Fields<UIViewCoin>& fields) {
  fields.Add<engine::Ref<engine::Text>>("_coinText", &UIViewCoin::_label);
}

int UIViewCoin::SourceValue() const {
  const SaveGameController* save = SaveGameController::Instance();
  return save ? save->GetSaveGameData().Coin : 0;
}

}  // namespace game
