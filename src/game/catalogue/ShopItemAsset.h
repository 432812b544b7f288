#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/catalogue/ShopItemData.h"
#include "game/catalogue/ShopItemType.h"
#include "platform/scene/Fields.h"

namespace game {

// The shop's catalogue, a data asset under the assets folder (data/shop.json), kept by
// the asset registry:
//
//   {"ShopItemDictionary": {
//      "ShopItem1": {"Title": "Classic Wicker", "Sprite": "actors/baskets/basket_00.svg", "Price": 0},
//      "ShopItem2": {"Title": "Meadow Green", "Sprite": "actors/baskets/basket_01.svg", "Price": 60}}}
//
// It holds an entry for every item the shop sells, from ShopItem1 to its last.
class ShopItemAsset {
 public:
  HF_DESIGNER_STRUCT(ShopItemAsset);

  std::vector<std::pair<ShopItemType, ShopItemData>> ShopItemDictionary;

  // Reads the file; throws engine::SceneFileError with every problem of it.
  static std::shared_ptr<const ShopItemAsset> Load(std::string_view file);

  // The entry of an item index; null when the catalogue has none.
  const ShopItemData* Find(int index) const;
  const ShopItemData* Find(ShopItemType type) const { return Find(static_cast<int>(type)); }
};

}  // namespace game
