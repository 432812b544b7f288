/*
 * Sells and equips the items, one page each, and can show the current page's item as an object in
 * the world. Awake makes the pages, Start finds the pager and the beekeepers and builds the world
 * objects, and Display refreshes it all. InteractItem changes the save record first, and the pages
 * and beekeepers are then brought into line with that record. In the custom display Update follows
 * the pager by comparing its page with _customShopItemPage, where -1 means that nothing is on
 * show.
 */
#include "game/ui/UIShop.h"

#include <string>

#include "game/audio/AssetController.h"
#include "game/base/LoadedScenes.h"
#include "game/catalogue/ShopItemAsset.h"
#include "game/debug/Debug.h"
#include "game/save/SaveGameController.h"
#include "game/save/SaveGameData.h"
#include "game/ui/ShopItem.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIScrollRectSnapScroll.h"
#include "game/world/Beekeeper.h"
#include "game/world/GameController.h"
#include "game/world/WorldController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace game {

static_assert(UIShop::ShopItemTypeCount == SaveGameData::ShopItemCount,
              "every shop item has its entry in the save record's owned items");

namespace {
constexpr float PurchaseCoinCountDuration = 0.2f;

// Null stands for a missing controller, a missing catalogue or an index it does not hold; callers
// test for it before they use the entry.
const ShopItemData* CatalogueEntry(int index) {
  const AssetController* assets = AssetController::Instance();
  const ShopItemAsset* catalogue = assets ? assets->GetShopItemAsset() : nullptr;
  return catalogue ? catalogue->Find(index) : nullptr;
}
}  // namespace

void UIShop::DeclareFields(engine::Fields<UIShop>& fields) {
  HF_FIELD(_shopItemContainerTransform);
  HF_FIELD(_shopItemDisplay);
  HF_FIELD(_lastShopItemType);
  fields.Action("InteractItem", &UIShop::InteractItem);
  fields.Action("DisplayCustomShopItem", &UIShop::DisplayCustomShopItem);
}

void UIShop::Awake() {
  UIScreen::Awake();
  // Has to stay in Awake: the pager fixes its page count in its own Awake, so pages added in Start
  // would be neither counted nor placed.
  BuildPages();
}

// One template page becomes a page per item, numbered in order; a container that holds
// more than one page already is taken as it is.
void UIShop::BuildPages() {
  engine::Transform* container = _shopItemContainerTransform.Get();
  if (!container) {
    Debug::LogError("UIShop - \"" + GetGameObject()->Name() + "\" has no item container; the shop has no pages");
    return;
  }
  // Copies are made only from a lone child with a ShopItem in it, so running this again on a
  // filled container adds nothing.
  if (container->Children().size() == 1 && container->GetGameObject()->GetComponentInChildren<ShopItem>(true)) {
    const engine::GameObject& page = *container->Children().front()->GetGameObject();
    // The template itself is page 1, so the copies start at 2: an ItemCount of 3 makes copies 2
    // and 3.
    for (int k = 2; k <= ItemCount(); ++k) {
      engine::GameObject* copy = engine::GameObject::Instantiate(page, container);
      copy->SetName("Shop Item (" + std::to_string(k) + ")");
    }
  }
  _shopItemArray.clear();
  for (ShopItem* item : container->GetGameObject()->GetComponentsInChildren<ShopItem>())
    _shopItemArray.emplace_back(item);
}

void UIShop::Start() {
  _uiScrollRectSnapScroll = GetComponentInChildren<UIScrollRectSnapScroll>(true);
  // The beekeepers are looked for once every object of the scene is there: the garden
  // may come after the screens in the scene.
  CollectFromLoadedScenes(_beekeepers);
  if (_shopItemDisplay == ShopItemDisplayType::Custom) BuildCustomShopItems();
  // Comes after the beekeepers are collected, because it walks that list and would otherwise reach
  // nobody.
  EquipShopItem();
}

// Each item's object stands in the garden, hidden until its page is shown; the pages'
// own pictures go.
void UIShop::BuildCustomShopItems() {
  const WorldController* world = WorldController::Instance();
  engine::Transform* worldRoot = world ? world->WorldTransform() : nullptr;
  engine::GameObject* customContainer = engine::GameObject::Create("UI Shop Item Custom Container", worldRoot);
  customContainer->GetTransform()->SetAsLastSibling();
  // Sized for every item beforehand, so the index stays the item's index even when one has no
  // prefab. That slot stays empty and its page shows no object.
  _customShopItemArray.assign(static_cast<size_t>(ItemCount()), {});
  for (int index = 0; index < ItemCount(); ++index) {
    const ShopItemData* item = CatalogueEntry(index);
    const engine::GameObject* prefab = item ? item->GameObjectPrefab.Get() : nullptr;
    if (!prefab) {
      Debug::LogError("UIShop - item " + std::to_string(index) + " has no object to show in the garden");
      continue;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(*prefab, customContainer->GetTransform());
    // Names count from 1 while the items count from 0: index 0 becomes "Shop Item (1)", as on the
    // pages.
    copy->SetName("Shop Item (" + std::to_string(index + 1) + ")");
    copy->GetTransform()->SetPosition(item->GameObjectPosition);
    // Hidden from the start; DisplayCustomShopItem switches on the one that is wanted.
    copy->SetActive(false);
    _customShopItemArray[static_cast<size_t>(index)] = copy;
  }
  for (const engine::Ref<ShopItem>& view : _shopItemArray)
    if (const ShopItem* item = view.Get(); item && item->ItemImage())
      item->ItemImage()->GetGameObject()->SetActive(false);
}

void UIShop::Update() {
  // In the custom display the garden shows the item of the page in view.
  if (_shopItemDisplay != ShopItemDisplayType::Custom || _customShopItemPage < 0) return;
  if (const UIScrollRectSnapScroll* pager = _uiScrollRectSnapScroll.Get();
      pager && pager->CurrentPage() != _customShopItemPage)
    DisplayCustomShopItem();
}

void UIShop::Display(bool displayUIBackground) {
  DisplayContract(displayUIBackground);
  UpdateAllDisplay();
}

void UIShop::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
  if (UIScrollRectSnapScroll* pager = _uiScrollRectSnapScroll.Get()) {
    // Jumps without a glide, so the next Display finds the pager on the first page already.
    pager->SetPageNoAnimation(0);
    pager->ButtonPageCheck();
  }
  // Sets _customShopItemPage to -1, which stops Update from following the pager. Without it the
  // jump to page 0 would look like a page turn and bring an object back into the world.
  HideAllCustomShopItem();
}

void UIShop::InteractItem(int index) {
  SaveGameController* save = SaveGameController::Instance();
  if (!save) return;
  SaveGameData& data = save->GetSaveGameData();
  // The saved array is measured as well as the item count, because it is indexed below and its
  // length comes from the record.
  if (index < 0 || index >= ItemCount() || static_cast<size_t>(index) >= data.OwnShopItemArray.size()) {
    Debug::LogError("UIShop - there is no item " + std::to_string(index) + " for sale");
    return;
  }
  if (!data.OwnShopItemArray[static_cast<size_t>(index)]) {
    const ShopItemData* item = CatalogueEntry(index);
    GameController* game = GameController::Instance();
    // Both are needed before anything is changed, so a sale that cannot be completed leaves coins
    // and ownership as they were.
    if (!item || !game) {
      Debug::LogError("UIShop - item " + std::to_string(index) + " cannot be sold: " +
                      (item ? "there is no game controller to take the coins" : "the catalogue has no entry for it"));
      return;
    }
    // Having exactly the price is enough: 50 coins buy an item at 50, while 49 only bring up the
    // notice and change nothing.
    if (data.Coin < item->Price) {
      if (UIController* ui = UIController::Instance())
        if (UIInfo* info = ui->GetUIInfo()) info->FailedShopItemPurchase();
      return;
    }
    // Marked as owned before the coins are taken, because RemoveCoin saves; the other way round
    // that save would hold the payment without the item.
    data.OwnShopItemArray[static_cast<size_t>(index)] = true;
    game->RemoveCoin(item->Price, PurchaseCoinCountDuration);  // saves
    UpdateItemInfoDisplay();
  } else if (index != data.CurrentEquippedShopItem) {
    // Set before the three calls below: the save has to contain it, and EquipShopItem reads the
    // equipped item back from the record.
    data.CurrentEquippedShopItem = index;
    save->SaveGame();
    UpdateItemInfoDisplay();
    EquipShopItem();
  }
}

void UIShop::UpdateAllDisplay() {
  // Pages that are not active in the hierarchy are passed over and keep what they last showed
  // until a later refresh finds them active.
  for (const engine::Ref<ShopItem>& view : _shopItemArray)
    if (ShopItem* item = view.Get(); item && item->GetGameObject()->ActiveInHierarchy()) {
      item->UpdateDisplay();
      item->UpdateItemInfoDisplay();
    }
  EquipShopItem();
  DisplayCustomShopItem();
}

// The smaller refresh after a purchase or a change of item: it leaves out UpdateDisplay, the
// beekeepers and the world object.
void UIShop::UpdateItemInfoDisplay() {
  for (const engine::Ref<ShopItem>& view : _shopItemArray)
    if (ShopItem* item = view.Get(); item && item->GetGameObject()->ActiveInHierarchy()) item->UpdateItemInfoDisplay();
}

void UIShop::EquipShopItem() {
  const SaveGameController* save = SaveGameController::Instance();
  if (!save) return;
  const int equipped = save->GetSaveGameData().CurrentEquippedShopItem;
  // The list is filled once in Start, so a beekeeper created later is not reached; references that
  // have become empty are skipped.
  for (const engine::Ref<Beekeeper>& beekeeper : _beekeepers)
    if (Beekeeper* keeper = beekeeper.Get()) keeper->ChangeBasketSprite(equipped);
}

void UIShop::DisplayCustomShopItem() {
  if (_shopItemDisplay != ShopItemDisplayType::Custom) return;
  // Clearing all of them first leaves one object on show at most. It also resets
  // _customShopItemPage, so the new page has to be stored after it.
  HideAllCustomShopItem();
  const UIScrollRectSnapScroll* pager = _uiScrollRectSnapScroll.Get();
  const int page = pager ? pager->CurrentPage() : 0;
  if (page >= 0 && static_cast<size_t>(page) < _customShopItemArray.size())
    if (engine::GameObject* shown = _customShopItemArray[static_cast<size_t>(page)].Get()) shown->SetActive(true);
  // Stored even when the page has no object, or Update would see a difference and come back here
  // every frame.
  _customShopItemPage = page;
}

void UIShop::HideAllCustomShopItem() {
  if (_shopItemDisplay != ShopItemDisplayType::Custom) return;
  for (const engine::Ref<engine::GameObject>& object : _customShopItemArray)
    if (engine::GameObject* shown = object.Get()) shown->SetActive(false);
  _customShopItemPage = -1;
}

// Empty references are left out, so a position in the result need not be the page number.
std::vector<ShopItem*> UIShop::ShopItems() const {
  std::vector<ShopItem*> items;
  for (const engine::Ref<ShopItem>& view : _shopItemArray)
    if (ShopItem* item = view.Get()) items.push_back(item);
  return items;
}

// Null also covers an item without a prefab and a display that is not custom, where the array
// stays empty.
engine::GameObject* UIShop::CustomShopItem(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _customShopItemArray.size()) return nullptr;
  return _customShopItemArray[static_cast<size_t>(index)].Get();
}

}  // namespace game
