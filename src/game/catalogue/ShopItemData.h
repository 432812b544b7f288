#pragma once

#include <string>

#include "game/catalogue/ShopItemType.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"

namespace engine {
class GameObject;
}

namespace game {

// One item of the shop's catalogue: what its page shows and what it costs. In the
// catalogue file (see ShopItemAsset) an item is written with these member names:
//   {"Title": "Meadow Green", "Sprite": "actors/baskets/basket_01.svg", "Price": 60}
struct ShopItemData {
  HF_DESIGNER_STRUCT(ShopItemData);

  std::string Title;
  // The picture on the item's page (the default display).
  engine::Sprite Sprite;
  // The object shown standing in the garden instead (the custom display), by template name.
  engine::Ref<engine::GameObject> GameObjectPrefab;
  engine::Vector3 GameObjectPosition;
  int Price = 0;
  engine::Color SpriteColor = engine::Color::White();

  // The shop's display kind as the designer last saw it; kept for the editing tools,
  // the game reads the shop's own.
  ShopItemDisplayType ShopItemType() const { return _shopItemDisplayType; }

 private:
  ShopItemDisplayType _shopItemDisplayType = ShopItemDisplayType::Default;
};

}  // namespace game
