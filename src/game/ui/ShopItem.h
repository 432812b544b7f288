#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIShop;

// One page of the shop: the item's title, picture, price and the line that says what a
// tap does. Its item is its place among the pages, taken when it is created. The price
// label's parent is the price panel, shown only while the item is not owned.
class ShopItem final : public engine::Cloneable<ShopItem, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(ShopItem);

  void Awake() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

  // The item's title, picture, tint and price from the catalogue.
  void UpdateDisplay();
  // The price panel and the state line from the save record.
  void UpdateItemInfoDisplay();
  // The page's button: hands the tap to the shop.
  void InteractItem();

  int Index() const { return _index; }
  engine::Image* ItemImage() const { return _itemImage.Get(); }
  engine::Text* TitleText() const { return _titleText.Get(); }
  engine::Text* PriceText() const { return _priceText.Get(); }
  engine::Text* ItemInfoText() const { return _itemInfoText.Get(); }

 private:
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Image> _itemImage;
  engine::Ref<engine::Text> _priceText;
  engine::Ref<engine::Text> _itemInfoText;
  std::string _equippedConstant = "EQUIPPED";
  std::string _tapToEquipConstant = "TAP TO EQUIP";
  std::string _tapToPurchaseConstant = "TAP TO PURCHASE";
  int _index = 0;
};

}  // namespace game
