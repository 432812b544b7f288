#pragma once

#include <optional>

#include "game/catalogue/ShopItemAsset.h"
#include "game/world/GameController.h"

namespace game {

// The designer's step that carries the game controller's reward setting to the ad
// controller, so that the free-coins question names the coins a rewarded ad grants.
class RewardAmountValidator {
 public:
  using AmountType = GameController::CurrencyRewardVideoAdRewardAmountType;

  // The set amount (SetToAmount), or the price of the chosen item in the shop's
  // catalogue (MatchShopItemTypePrice); nullopt when there is no catalogue or it has no
  // such item, so the ad controller keeps its amount.
  static std::optional<int> RewardAmount(AmountType type, int setAmount, int shopItemType,
                                         const ShopItemAsset* catalogue);
};

}  // namespace game
