/*
 * Fills one shop page from two sources: the catalogue gives title, picture, tint and price, while
 * the save record decides whether the price panel shows and which line the page carries. Both are
 * looked up with _index, so the two update methods find the page's own item only after Awake has
 * run. A tap goes up the object tree to the UIShop that holds the page.
 */
#include "game/ui/ShopItem.h"

#include "game/audio/AssetController.h"
#include "game/catalogue/ShopItemAsset.h"
#include "game/debug/Debug.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIShop.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void ShopItem::DeclareFields(engine::Fields<ShopItem>& fields) {
  HF_FIELD(_titleText);
  HF_FIELD(_itemImage);
  HF_FIELD(_priceText);
  HF_FIELD(_itemInfoText);
  HF_FIELD(_equippedConstant);
  HF_FIELD(_tapToEquipConstant);
  HF_FIELD(_tapToPurchaseConstant);
  fields.Action("InteractItem", &ShopItem::InteractItem);
}

// Read once: moving the page among its siblings later doesn't change its item.
void ShopItem::Awake() { _index = GetTransform()->GetSiblingIndex(); }

// A copied page shows its own labels, also where no designer file made it.
void ShopItem::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(_titleText);
  map.Remap(_itemImage);
  map.Remap(_priceText);
  map.Remap(_itemInfoText);
}

void ShopItem::UpdateDisplay() {
  const AssetController* assets = AssetController::Instance();
  const ShopItemAsset* catalogue = assets ? assets->GetShopItemAsset() : nullptr;
  const ShopItemData* item = catalogue ? catalogue->Find(_index) : nullptr;
  if (!item) {
    Debug::LogError("ShopItem - the catalogue has no item " + std::to_string(_index) + "; its page stays as it is");
    return;
  }
  if (engine::Text* title = _titleText.Get()) title->SetText(item->Title);
  if (engine::Image* image = _itemImage.Get()) {
    image->SetSprite(item->Sprite);
    image->SetColor(item->SpriteColor);
  }
  if (engine::Text* price = _priceText.Get()) price->SetText(std::to_string(item->Price));
}

void ShopItem::UpdateItemInfoDisplay() {
  const SaveGameController* save = SaveGameController::Instance();
  if (!save) return;
  const SaveGameData& data = save->GetSaveGameData();
  const size_t i = static_cast<size_t>(_index);
  // The bounds test comes first, so an item beyond the end of the saved array counts as not owned.
  const bool owned = i < data.OwnShopItemArray.size() && data.OwnShopItemArray[i];
  engine::Text* price = _priceText.Get();
  if (engine::Transform* panel = price ? price->GetTransform()->Parent() : nullptr)
    panel->GetGameObject()->SetActive(!owned);
  // Ownership is tested before the equipped item, so an item that isn't owned reads as a purchase
  // even if its index is the equipped one. With index 2 owned and item 0 equipped, the page offers
  // to equip.
  const std::string& line = !owned                                   ? _tapToPurchaseConstant
                            : _index == data.CurrentEquippedShopItem ? _equippedConstant
                                                                     : _tapToEquipConstant;
  if (engine::Text* info = _itemInfoText.Get()) info->SetText(line);
}

void ShopItem::InteractItem() {
  if (UIShop* shop = GetComponentInParent<UIShop>()) shop->InteractItem(_index);
}

}  // namespace game
