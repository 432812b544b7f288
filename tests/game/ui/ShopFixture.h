/*
 * Adds a shop, two beekeepers and a catalogue to the screens of ScreenFixture, and offers helpers
 * to open the shop and read its pages and the save record. BuildShop runs the base Build, fills in
 * the record and the catalogue, then creates the beekeepers and the shop, and launches last.
 * Sprites, tints and prices come from static functions of the item index, which the catalogue and
 * the beekeepers share, so a test can work out the expected look or price from the index alone.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "game/catalogue/ShopItemAsset.h"
#include "game/save/SaveGameSerializer.h"
#include "game/ui/ShopItem.h"
#include "game/ui/UIScrollRectSnapScroll.h"
#include "game/ui/UIShop.h"
#include "game/world/Beekeeper.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/EnumNames.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "support/DesignerFields.h"

namespace ui_test {

// The screens of ScreenFixture with a shop of eleven baskets built in code from one
// template page, the way the game's shop is laid out (a pager with previous and next
// buttons, each page with its title, picture, price panel and state line), two
// beekeepers in the garden and a catalogue of its own. Item 1 costs 30, item 2 is free,
// item 5 costs 1500; the others cost 10 times their number.
class ShopFixture : public ScreenFixture {
 protected:
  // Indices run from 0 to 10, and BuildShop's last type, ShopItem11, belongs to index 10. Change
  // the two together.
  static constexpr int Items = 11;
  using DisplayType = game::UIShop::ShopItemDisplayType;

  // Builds everything with the shop; the custom display puts each item in the garden.
  // `equipped` is the save record's worn basket when the shop starts.
  void BuildShop(DisplayType display = DisplayType::Default, int equipped = 0) {
    Build();
    // The worn basket and the catalogue are set before the shop is created, so that it finds them
    // when it starts.
    Record().CurrentEquippedShopItem = equipped;
    game::AssetController::Instance()->SetShopItemAsset(Catalogue(display == DisplayType::Custom));
    for (int i = 0; i < 2; ++i) _beekeepers.push_back(MakeBeekeeper("Beekeeper " + std::to_string(i)));
    // Only one page is made by hand; it serves as the template for the eleven items.
    _shop = MakeShop("UI Shop", display, game::UIShop::ShopItemType::ShopItem11, 1);
    // The screen controller is already running, so the shop is linked late. After a step the
    // screens are hidden again, since the new shop was not there when the controller started.
    testing_support::SetFieldValues(*_ui, {{"_uiShop", testing_support::PathOf(_shop)}});
    Step();
    _ui->HideAllUIExceptFirstUI();
    Launch();
  }

  // A shop screen with `pages` copies of the template page already in its container.
  game::UIShop* MakeShop(const std::string& name, DisplayType display, game::UIShop::ShopItemType last, int pages) {
    // The canvas is not kept in a member, so it is reached through the main menu, which is its
    // direct child.
    engine::Transform* canvas = _mainMenu->GetTransform()->Parent();
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, canvas);
    // Here the canvas is already live, so the shop needs an inactive object of its own while it is
    // put together.
    go->SetActive(false);
    Rect(go)->Stretch();
    go->AddComponent<game::UIAnimator>();
    auto* shop = go->AddComponent<game::UIShop>();
    engine::RectTransform* content = MakeRect(name + " Content", go->GetTransform());
    content->Stretch();

    engine::RectTransform* view = MakeRect("Shop Scroll View", content, {0.0f, 40.0f}, {200.0f, 260.0f});
    // Fully transparent: the view gets a surface for dragging without covering anything.
    view->GetGameObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    // Clips to the view, which is exactly one page wide, so the neighbouring pages do not show.
    view->GetGameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* container = MakeRect("Shop Item Container", view, {}, {200.0f, 260.0f});
    // The pages' paths start here.
    _pagesPath = "UI Controller/UI Canvas/" + name + "/" + name + " Content/Shop Scroll View/Shop Item Container/";
    // Page names count from 1, so three pages are "Shop Item (1)" to "Shop Item (3)". MakePage
    // reads _pagesPath, which therefore has to be set first.
    for (int i = 0; i < pages; ++i) MakePage(container, "Shop Item (" + std::to_string(i + 1) + ")");
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(container);
    // Pages move sideways only, and without inertia the view does not drift on after a drag,
    // leaving the resting place to the pager.
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    auto* pager = view->GetGameObject()->AddComponent<game::UIScrollRectSnapScroll>();
    engine::Button* previous =
        MakeButton("Previous Page Button", content, {-130.0f, 40.0f}, [pager] { pager->PreviousPage(); });
    engine::Button* next = MakeButton("Next Page Button", content, {130.0f, 40.0f}, [pager] { pager->NextPage(); });
    testing_support::SetFieldValues(*pager, {{"_previousPageButton", testing_support::PathOf(previous)},
                                             {"_nextPageButton", testing_support::PathOf(next)}});
    game::UIController* ui = _ui;
    MakeButton("Shop Back Button", content, {0.0f, -200.0f}, [ui] { ui->UIHide(); });

    const std::string path = "UI Controller/UI Canvas/" + name + "/" + name + " Content/Shop Scroll View/";
    testing_support::SetFields(*shop, engine::SceneJson{{"_shopItemContainerTransform", path + "Shop Item Container"},
                                                        {"_shopItemDisplay", engine::EnumName(display)},
                                                        {"_lastShopItemType", engine::EnumName(last)}}
                                          .dump());
    // The container, display mode and last item are set by now, so the shop wakes up with all
    // three.
    go->SetActive(true);
    return shop;
  }

  // The paths at the end repeat the names and nesting built here, including the label inside the
  // price panel and the one inside the button. Renaming or moving a child means changing its path
  // too.
  void MakePage(engine::Transform* container, const std::string& name) {
    engine::RectTransform* page = MakeRect(name, container, {}, {200.0f, 260.0f});
    MakeLabel("Shop Item Title Text", page, {0.0f, 100.0f});
    MakeRect("Shop Item Image", page, {0.0f, 20.0f}, {150.0f, 108.0f})->GetGameObject()->AddComponent<engine::Image>();
    engine::RectTransform* pricePanel = MakeRect("Shop Item Price Panel", page, {0.0f, -50.0f}, {100.0f, 36.0f});
    MakeLabel("Shop Item Price Text", pricePanel);
    engine::RectTransform* button = MakeRect("Shop Item Button", page, {0.0f, -100.0f}, {170.0f, 44.0f});
    button->GetGameObject()->AddComponent<engine::Image>();
    button->GetGameObject()->AddComponent<engine::Button>();
    MakeLabel("Shop Item Info Text", button);
    const std::string at = _pagesPath + name + "/";
    testing_support::SetFields(*page->GetGameObject()->AddComponent<game::ShopItem>(),
                               engine::SceneJson{{"_titleText", at + "Shop Item Title Text"},
                                                 {"_itemImage", at + "Shop Item Image"},
                                                 {"_priceText", at + "Shop Item Price Panel/Shop Item Price Text"},
                                                 {"_itemInfoText", at + "Shop Item Button/Shop Item Info Text"}}
                                   .dump());
  }

  game::Beekeeper* MakeBeekeeper(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* basket = engine::GameObject::Create("Basket", go->GetTransform())->AddComponent<engine::SpriteRenderer>();
    auto* beekeeper = go->AddComponent<game::Beekeeper>();
    engine::SceneJson sprites = engine::SceneJson::array();
    engine::SceneJson colors = engine::SceneJson::array();
    // Sprite and colour lists are filled in step with the catalogue, so entry i is the basket of
    // item i in both.
    for (int i = 0; i < Items; ++i) {
      sprites.push_back(BasketSprite(i).file);
      colors.push_back(BasketColorHex(i));
    }
    testing_support::SetFieldValues(*beekeeper, {{"_basketSpriteRenderer", testing_support::PathOf(basket)},
                                                 {"_basketSprites", sprites},
                                                 {"_basketColors", colors}});
    go->SetActive(true);
    return beekeeper;
  }

  // File numbers have two digits: index 3 gives basket_03.svg and index 10 gives basket_10.svg.
  static engine::Sprite BasketSprite(int i) {
    std::string file = "actors/baskets/basket_0" + std::to_string(i) + ".svg";
    if (i >= 10) file = "actors/baskets/basket_" + std::to_string(i) + ".svg";
    return engine::Sprite(file);
  }
  // A tint a little greener for each basket, in whole steps of a colour byte so that a
  // scene file's "#RRGGBB" gives it exactly.
  static int BasketGreen(int i) { return 255 - 13 * i; }
  static engine::Color BasketColor(int i) { return {1.0f, static_cast<float>(BasketGreen(i)) / 255.0f, 1.0f, 1.0f}; }
  // Splits the green byte into two hex digits. For index 1 it is 242, which is 15 * 16 + 2, so the
  // result is "#FFF2FF".
  static std::string BasketColorHex(int i) {
    static const char digits[] = "0123456789ABCDEF";
    const int green = BasketGreen(i);
    return std::string("#FF") + digits[green / 16] + digits[green % 16] + "FF";
  }
  // Takes the index, not the number in the title. Index 3 costs 30, just like the special case at
  // index 1, and index 0 comes to 0 by the formula.
  static int Price(int i) { return i == 1 ? 30 : i == 2 ? 0 : i == 5 ? 1500 : 10 * i; }

  std::shared_ptr<const game::ShopItemAsset> Catalogue(bool withObjects) {
    auto asset = std::make_shared<game::ShopItemAsset>();
    for (int i = 0; i < Items; ++i) {
      game::ShopItemData item;
      // Titles count from 1, so index 4 is "Basket 5".
      item.Title = "Basket " + std::to_string(i + 1);
      item.Sprite = BasketSprite(i);
      item.SpriteColor = BasketColor(i);
      item.Price = Price(i);
      // The items stand half a unit apart: index 4 is at x = 2.
      item.GameObjectPosition = {0.5f * static_cast<float>(i), -3.0f, 0.0f};
      if (withObjects) item.GameObjectPrefab = BasketTemplate(i);
      // The cast relies on the enum's values following the index, beginning with 0.
      asset->ShopItemDictionary.emplace_back(static_cast<game::UIShop::ShopItemType>(i), item);
    }
    return asset;
  }

  engine::GameObject* BasketTemplate(int i) {
    return Engine().Scenes().BuildTemplate([i] {
      engine::GameObject* go = engine::GameObject::Create("Basket On Show");
      go->AddComponent<engine::SpriteRenderer>()->SetSprite(BasketSprite(i));
      return go;
    });
  }

  // ---- what the player sees and what is kept ----
  game::SaveGameData& Record() { return _save->GetSaveGameData(); }
  // The save file as it is on the disk now.
  game::SaveGameData SavedRecord() const {
    std::ifstream in(_dataDir / "GameData.dat");
    std::stringstream text;
    text << in.rdbuf();
    // A file that is missing or cannot be parsed gives a default record, not an error.
    return game::SaveGameSerializer::Deserialize(text.str()).value_or(game::SaveGameData{});
  }
  // Uses at(), so an index without a page throws instead of reading past the end.
  game::ShopItem* Item(int i) const { return _shop->ShopItems().at(static_cast<size_t>(i)); }
  std::string StateLine(int i) const { return Item(i)->ItemInfoText()->GetText(); }
  bool PricePanelShown(int i) const {
    // Looks at the panel's own flag, so the answer does not depend on whether the shop around it
    // is open.
    return Item(i)->PriceText()->GetTransform()->Parent()->GetGameObject()->ActiveSelf();
  }
  void OpenShop() {
    _ui->DisplayUIShop();
    Step(20);
  }
  void SetCoins(int coins) { _game->SetCoin(coins, 0.0f); }

  // Rewritten by each MakeShop call, so it describes the shop built last.
  std::string _pagesPath;
  game::UIShop* _shop = nullptr;
  std::vector<game::Beekeeper*> _beekeepers;
};

}  // namespace ui_test
