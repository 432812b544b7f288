#include "ui/UIViewCoin.h"

#include "save/SaveGameController.h"

namespace game {

int UIViewCoin::SourceValue() const {
  const SaveGameController* save = SaveGameController::Instance();
  return save ? save->GetSaveGameData().Coin : 0;
}

}  // namespace game
