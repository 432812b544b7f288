#pragma once

#include <vector>

#include "game/catalogue/ShopItemType.h"
#include "game/ui/UIScreen.h"
#include "platform/core/Object.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Beekeeper;
class ShopItem;
class UIScrollRectSnapScroll;

// The shop: one basket per page of a pager, bought with coins and chosen for the
// beekeeper. The pages are copies of one template page made when the shop is created;
// what each item is comes from the catalogue (AssetController's ShopItemAsset), and what
// the player owns and wears from the save record. A purchase does not equip: the next
// tap on a bought item does, and every beekeeper in the scene changes basket at once.
class UIShop : public engine::Cloneable<UIShop, UIScreen> {
 public:
  HF_DESIGNER_FIELDS(UIShop);

  // The catalogue's types, kept with it (catalogue/ShopItemType.h).
  using ShopItemType = game::ShopItemType;
  static constexpr int ShopItemTypeCount = game::ShopItemTypeCount;
  using ShopItemDisplayType = game::ShopItemDisplayType;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  UIController::UIType ScreenType() const override { return UIController::UIType::Shop; }

  // A tap on an item's page: buys it when not owned (if the coins reach), equips it when
  // owned and not worn, and does nothing when it is worn already.
  void InteractItem(int index);
  // Every page in view refreshes what it shows, the beekeepers put on the worn basket
  // and, in the custom display, the current page's object is shown.
  void UpdateAllDisplay();
  // Every beekeeper wears the basket of the save record's equipped item.
  void EquipShopItem();
  void DisplayCustomShopItem();
  void HideAllCustomShopItem();

  ShopItemDisplayType ShopItemDisplay() const { return _shopItemDisplay; }
  ShopItemType LastShopItemType() const { return _lastShopItemType; }
  int ItemCount() const { return static_cast<int>(_lastShopItemType) + 1; }
  UIScrollRectSnapScroll* Pager() const { return _uiScrollRectSnapScroll.Get(); }
  std::vector<ShopItem*> ShopItems() const;
  // The custom display's object of an item, or null.
  engine::GameObject* CustomShopItem(int index) const;

 private:
  void BuildPages();
  void BuildCustomShopItems();
  void UpdateItemInfoDisplay();

  engine::Ref<engine::Transform> _shopItemContainerTransform;
  engine::Ref<UIScrollRectSnapScroll> _uiScrollRectSnapScroll;
  ShopItemDisplayType _shopItemDisplay = ShopItemDisplayType::Default;
  ShopItemType _lastShopItemType = ShopItemType::ShopItem2;
  std::vector<engine::Ref<ShopItem>> _shopItemArray;
  std::vector<engine::Ref<engine::GameObject>> _customShopItemArray;
  std::vector<engine::Ref<Beekeeper>> _beekeepers;
  // The page whose object the custom display shows, so a page turn shows the next one.
  int _customShopItemPage = -1;
};

}  // namespace game
