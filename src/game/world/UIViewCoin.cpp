#include "game/world/UIViewCoin.h"

#include "game/save/SaveGameController.h"
#include "platform/ui/Text.h"

namespace game {

void UIViewCoin::DeclareFields(engine::Fields<UIViewCoin>& fields) {
  fields.Add<engine::Ref<engine::Text>>("_coinText", &UIViewCoin::_label);
}

int UIViewCoin::SourceValue() const {
  const SaveGameController* save = SaveGameController::Instance();
  return save ? save->GetSaveGameData().Coin : 0;
}

}  // namespace game
