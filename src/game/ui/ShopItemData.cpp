/*
 * Registers the fields of a shop item with their names written out as strings, so renaming a
 * member here leaves the designer's name as it is.
 */
#include "game/ui/ShopItemData.h"

namespace game {

void ShopItemData::DeclareFields(engine::Fields<ShopItemData>& fields) {
  fields.Add("Title", &ShopItemData::Title);
  fields.Add("Sprite", &ShopItemData::Sprite);
  fields.Add("GameObjectPrefab", &ShopItemData::GameObjectPrefab).Template();
  fields.Add("GameObjectPosition", &ShopItemData::GameObjectPosition);
  // Zero is the lowest limit.
  fields.Add("Price", &ShopItemData::Price).Min(0);
  fields.Add("SpriteColor", &ShopItemData::SpriteColor);
  fields.Add("_shopItemDisplayType", &ShopItemData::_shopItemDisplayType);
}

}  // namespace game
