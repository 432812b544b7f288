/*
 * Builds a new save's item flags, and resets a record by moving its kept members into a fresh one
 * that then replaces it whole.
 */
#include "game/save/SaveGameData.h"

#include <utility>

namespace game {

std::vector<bool> SaveGameData::DefaultOwnedItems() {
  std::vector<bool> owned(ShopItemCount, false);
  owned[0] = true;
  return owned;
}

void SaveGameData::ResetGame() {
  SaveGameData fresh;
  fresh.Version = std::move(Version);
  fresh.UIRateGameEnabled = UIRateGameEnabled;
  fresh.UIRateGameNextShowTime = UIRateGameNextShowTime;
  fresh.AdAction = std::move(AdAction);
  fresh.HashOfContents = std::move(HashOfContents);
  *this = std::move(fresh);
}

}  // namespace game
