/*
 * Chooses the reward amount between a set number and a catalogue price.
 */
#include "game/tools/RewardAmountValidator.h"

namespace game {

std::optional<int> RewardAmountValidator::RewardAmount(AmountType type, int setAmount, int shopItemType,
                                                       const ShopItemAsset* catalogue) {
  // Decided before the catalogue is touched, so a null one does no harm here.
  if (type == AmountType::SetToAmount) return setAmount;
  const ShopItemData* item = catalogue ? catalogue->Find(shopItemType) : nullptr;
  if (!item) return std::nullopt;
  return item->Price;
}

}  // namespace game
