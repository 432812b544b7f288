/*
 * Declares which members of a shop item the catalogue file can set, and their limits.
 */
#include "game/catalogue/ShopItemData.h"

namespace game {

void ShopItemData::DeclareFields(engine::Fields<ShopItemData>& fields) {
  HF_FIELD(Title);
  HF_FIELD(Sprite);
  HF_FIELD(GameObjectPrefab).Template();
  HF_FIELD(GameObjectPosition);
  // Zero is allowed, for an item that costs nothing.
  HF_FIELD(Price).Min(0);
  HF_FIELD(SpriteColor);
  HF_FIELD(_shopItemDisplayType);
}

}  // namespace game
