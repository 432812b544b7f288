#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "game/audio/AssetController.h"
#include "game/base/LoadedScenes.h"
#include "game/catalogue/ShopItemAsset.h"
#include "game/ui/ShopItem.h"
#include "game/ui/UIScrollRectSnapScroll.h"
#include "game/ui/UIShop.h"
#include "game/world/Beekeeper.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"

namespace {

// The shop of the game as it ships, reached from the main menu with the player's taps.
class ShopScenarioTest : public ui_test::LaunchFixture {
 protected:
  game::UIShop& Shop() { return *UI().GetUIShop(); }
  game::UIScrollRectSnapScroll& Pager() { return *Shop().Pager(); }
  game::ShopItem& Page(int i) { return *Shop().ShopItems().at(static_cast<size_t>(i)); }
  std::vector<game::Beekeeper*> Beekeepers() {
    std::vector<game::Beekeeper*> found;
    game::CollectFromLoadedScenes(found);
    return found;
  }
  // The picture of the beekeeper's basket.
  std::string BasketWorn() {
    for (const engine::SpriteRenderer* sprite :
         Beekeepers().at(0)->GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (sprite->GetGameObject()->Name() == "Basket") return sprite->GetSprite().file;
    return {};
  }
  const game::ShopItemAsset& Catalogue() { return *game::AssetController::Instance()->GetShopItemAsset(); }
  void TurnTo(int page) {
    while (Pager().CurrentPage() < page) ASSERT_TRUE(Click("Next Page Button"));
    Step(60);
  }
};

TEST_F(ShopScenarioTest, FiftyBasketsOnFiftyPagesEachTheBasketTheBeekeeperWears) {
  ASSERT_TRUE(Click("Shop Button"));
  ASSERT_EQ(UIType::Shop, UI().ActiveUI());
  ASSERT_EQ(50, Pager().PageCount());
  ASSERT_EQ(1u, Beekeepers().size());
  const game::Beekeeper& beekeeper = *Beekeepers()[0];
  ASSERT_EQ(50u, beekeeper.BasketSprites().size());
  for (int i = 0; i < 50; ++i) {
    SCOPED_TRACE(i);
    const game::ShopItemData* item = Catalogue().Find(i);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(beekeeper.BasketSprites()[static_cast<size_t>(i)].file, item->Sprite.file);
    EXPECT_EQ(beekeeper.BasketColors()[static_cast<size_t>(i)], item->SpriteColor);
    EXPECT_EQ(item->Title, Page(i).TitleText()->GetText());
    EXPECT_EQ(i == 0 ? "EQUIPPED" : "TAP TO PURCHASE", Page(i).ItemInfoText()->GetText());
  }
  EXPECT_EQ(0, Catalogue().Find(0)->Price);
}

TEST_F(ShopScenarioTest, ABasketBoughtWithCoinsAndTappedAgainIsWornInTheGardenAndTheBackButtonClosesTheShop) {
  const int price = Catalogue().Find(3)->Price;
  Game().AddCoin(price + 2, 0.0f);
  ASSERT_TRUE(Click("Shop Button"));
  TurnTo(3);
  ASSERT_EQ(3, Pager().CurrentPage());
  // Only the page in view takes the tap, though every page has a button of that name.
  ASSERT_TRUE(Click("Shop Item Button"));
  EXPECT_TRUE(Record().OwnShopItemArray[3]);
  EXPECT_EQ(2, Record().Coin);
  EXPECT_EQ("TAP TO EQUIP", Page(3).ItemInfoText()->GetText());
  EXPECT_EQ("actors/baskets/basket_00.svg", BasketWorn());
  ASSERT_TRUE(Click("Shop Item Button"));
  EXPECT_EQ(3, Record().CurrentEquippedShopItem);
  EXPECT_EQ("actors/baskets/basket_03.svg", BasketWorn());

  // The next basket is out of reach: the notice, and nothing else changes.
  TurnTo(4);
  ASSERT_TRUE(Click("Shop Item Button"));
  EXPECT_EQ(UIType::Info, UI().ActiveUI());
  EXPECT_FALSE(Record().OwnShopItemArray[4]);
  ASSERT_TRUE(Click("OK Button"));
  EXPECT_EQ(UIType::Shop, UI().ActiveUI());

  ASSERT_TRUE(Click("Shop Back Button"));
  EXPECT_EQ(UIType::MainMenu, UI().ActiveUI());
  EXPECT_EQ(0, Pager().CurrentPage());
  EXPECT_EQ("actors/baskets/basket_03.svg", BasketWorn());
}

// The shop drawn on its first, a middle and its last page, and the beekeeper in the
// garden wearing a bought basket. The pictures are kept in the folder
// HF_SHOP_SCREENSHOT_DIR names (for looking at them), else in a temporary folder.
class ShopScreenshotsTest : public ShopScenarioTest {
 protected:
  void SetUp() override {
    ShopScenarioTest::SetUp();
    engine::RenderDevice::Settings settings;
    settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
    auto device = engine::SdlRenderDevice::Open(settings);
    ASSERT_NE(device, nullptr);
    Engine().Module<engine::InputModule>().SetScreenSize(device->PixelWidth(), device->PixelHeight());
    Engine().Module<engine::Renderer>().SetDevice(std::move(device));
  }

  void Capture(const std::string& name) {
    Step();
    const char* keep = std::getenv("HF_SHOP_SCREENSHOT_DIR");
    const std::filesystem::path folder = keep ? keep : ::testing::TempDir();
    const std::filesystem::path path = folder / (name + ".png");
    EXPECT_TRUE(Engine().Module<engine::Renderer>().CaptureNow(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 10'000u) << path;
  }
};

TEST_F(ShopScreenshotsTest, TheFirstAMiddleAndTheLastPageAndABoughtBasketInTheGarden) {
  Game().AddCoin(200, 0.0f);
  ASSERT_TRUE(Click("Shop Button"));
  Capture("shop-first-page");
  TurnTo(24);
  ASSERT_TRUE(Click("Shop Item Button"));  // bought: the price panel goes
  Capture("shop-middle-page-bought");
  Pager().LastPageNoAnimation();
  Capture("shop-last-page");
  Pager().SetPageNoAnimation(24);
  ASSERT_TRUE(Click("Shop Item Button"));  // worn
  Capture("shop-middle-page-equipped");
  ASSERT_TRUE(Click("Shop Back Button"));
  ASSERT_TRUE(Click("Play Button"));
  Step(300);
  Capture("garden-bought-basket");
  EXPECT_EQ("actors/baskets/basket_24.svg", BasketWorn());
}

}  // namespace
