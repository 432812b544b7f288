/*
 * Builds the shop over a garden with beekeepers and checks how baskets are sold, worn, saved and
 * shown. InteractItem acts on the item's state: one for sale is bought if the coins suffice, an
 * owned one is put on, and the worn one is left as it is. The outcome is read from the live
 * record, the saved record, the item's labels and the beekeepers' sprites, which must all agree.
 * BuildShop comes first, and tests that buy set the coins before opening the shop. A pager decides
 * which page is current, and closing the shop takes it back to the first.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "platform/core/Transform.h"

namespace {

using Display = game::UIShop::ShopItemDisplayType;

// Adds nothing to the fixture; it names the suite and serves as base for the parameterised
// purchase tests.
class UIShopTest : public ui_test::ShopFixture {};

TEST_F(UIShopTest, OneTemplatePageBecomesAPageForEveryItemNumberedInOrder) {
  BuildShop();
  const engine::Transform* container = Item(0)->GetTransform()->Parent();
  // The template counts as one of the eleven; leaving it beside a full set of copies would make
  // twelve.
  ASSERT_EQ(11u, container->Children().size());
  for (int i = 0; i < 11; ++i) {
    // Names count from 1 and indices from 0, so item 0 is called Shop Item (1).
    EXPECT_EQ("Shop Item (" + std::to_string(i + 1) + ")", container->Children()[i]->GetGameObject()->Name());
    EXPECT_EQ(i, Item(i)->Index());
  }
  EXPECT_EQ(11, _shop->Pager()->PageCount());  // counted after the copies were made

  // A container that holds its pages already is left as it is.
  game::UIShop* laidOut = MakeShop("UI Shop Laid Out", Display::Default, game::UIShop::ShopItemType::ShopItem11, 3);
  Step();
  // Stays at the three pages laid out, without copies to fill it up to eleven.
  EXPECT_EQ(3u, laidOut->ShopItems().size());
  EXPECT_EQ(3, laidOut->Pager()->PageCount());
}

TEST_F(UIShopTest, OnAFreshSaveTheFreeBasketIsWornAndEveryOtherIsForSaleAtItsPrice) {
  BuildShop();
  OpenShop();
  EXPECT_EQ(UIType::Shop, _ui->ActiveUI());
  EXPECT_TRUE(Shown(_shop));
  EXPECT_EQ("EQUIPPED", StateLine(0));
  EXPECT_FALSE(PricePanelShown(0));
  // Starts at 1 because item 0 is owned and worn from the outset, with its price panel hidden.
  for (int i = 1; i < Items; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ("TAP TO PURCHASE", StateLine(i));
    EXPECT_TRUE(PricePanelShown(i));
    EXPECT_EQ(std::to_string(Price(i)), Item(i)->PriceText()->GetText());  // 1500, no separator
    EXPECT_EQ("Basket " + std::to_string(i + 1), Item(i)->TitleText()->GetText());
    EXPECT_EQ(BasketSprite(i), Item(i)->ItemImage()->GetSprite());
    EXPECT_EQ(BasketColor(i), Item(i)->ItemImage()->GetColor());
  }
  for (const game::Beekeeper* beekeeper : _beekeepers)
    EXPECT_EQ(BasketSprite(0).file, beekeeper->GetComponentInChildren<engine::SpriteRenderer>()->GetSprite().file);
}

TEST_F(UIShopTest, TheBeekeepersWearTheSavedBasketFromTheStart) {
  // The second argument is the basket already worn in the save. The shop is never opened here, so
  // the beekeepers must be dressed from the record alone.
  BuildShop(Display::Default, 6);
  for (const game::Beekeeper* beekeeper : _beekeepers) {
    const auto* basket = beekeeper->GetComponentInChildren<engine::SpriteRenderer>();
    EXPECT_EQ(BasketSprite(6).file, basket->GetSprite().file);
    EXPECT_EQ(BasketColor(6), basket->GetColor());
  }
}

struct PurchaseCase {
  const char* name;
  int item;
  int coins;
  bool bought;
  // Expected in the live record, in the save and on the coin display; a refused purchase must
  // leave all three at the starting amount.
  int coinsAfter;
};

class UIShopPurchaseTest : public UIShopTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(UIShopPurchaseTest, ABasketIsBoughtWhenTheCoinsReachItsPriceAndIsNotWornUntilTappedAgain) {
  const PurchaseCase& c = GetParam();
  BuildShop();
  SetCoins(c.coins);
  OpenShop();
  const int clicks = Clicks();
  Item(c.item)->InteractItem();
  // Gives the coin display time to finish its count and, after a refusal, the info screen time to
  // appear.
  Step(20);

  // Read back separately from the live record, so a purchase that was made but not saved would
  // fail.
  const game::SaveGameData saved = SavedRecord();
  // The cast turns the stored flag into a plain bool, so that both sides of the comparison have
  // the same type.
  EXPECT_EQ(c.bought, static_cast<bool>(Record().OwnShopItemArray[static_cast<size_t>(c.item)]));
  EXPECT_EQ(c.bought, static_cast<bool>(saved.OwnShopItemArray[static_cast<size_t>(c.item)]));
  EXPECT_EQ(c.coinsAfter, Record().Coin);
  EXPECT_EQ(c.coinsAfter, saved.Coin);
  EXPECT_EQ(std::to_string(c.coinsAfter), _coinView->GetComponent<engine::Text>()->GetText());
  // Buying does not dress anyone: the first basket stays on until a second tap.
  EXPECT_EQ(0, Record().CurrentEquippedShopItem);
  EXPECT_EQ(c.bought ? "TAP TO EQUIP" : "TAP TO PURCHASE", StateLine(c.item));
  EXPECT_EQ(!c.bought, PricePanelShown(c.item));
  if (c.bought) {
    EXPECT_EQ(UIType::Shop, _ui->ActiveUI());
    EXPECT_EQ(clicks, Clicks());  // the shop itself plays no sound
  } else {
    EXPECT_EQ(UIType::Info, _ui->ActiveUI());
    EXPECT_EQ(game::UIInfo::InfoType::FailedShopItemPurchase, _info->Info());
    EXPECT_EQ("Purchase failed, not enough <#FFC700FF>coins</color>.", _info->ContentText()->GetText());
  }
}

// Item 1 costs 30, so 30 coins buy it and leave 0, while 29 do not and stay 29. Item 2 costs 0 and
// is bought with an empty purse, because reaching the price is enough. Item 3 costs 30 and leaves
// 45 - 30 = 15.
INSTANTIATE_TEST_SUITE_P(Purchases, UIShopPurchaseTest,
                         ::testing::Values(PurchaseCase{"ExactlyTheBank", 1, 30, true, 0},
                                           PurchaseCase{"OneCoinShort", 1, 29, false, 29},
                                           PurchaseCase{"FreeWithNoCoins", 2, 0, true, 0},
                                           PurchaseCase{"WithCoinsToSpare", 3, 45, true, 15}),
                         [](const ::testing::TestParamInfo<PurchaseCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(UIShopTest, TappingABoughtBasketPutsItOnEveryBeekeeperAndIsKeptInTheSave) {
  BuildShop();
  SetCoins(100);
  OpenShop();
  Item(3)->InteractItem();  // bought
  Item(3)->InteractItem();  // worn
  EXPECT_EQ(3, Record().CurrentEquippedShopItem);
  EXPECT_EQ(3, SavedRecord().CurrentEquippedShopItem);
  for (const game::Beekeeper* beekeeper : _beekeepers) {
    const auto* basket = beekeeper->GetComponentInChildren<engine::SpriteRenderer>();
    EXPECT_EQ(BasketSprite(3).file, basket->GetSprite().file);
    EXPECT_EQ(BasketColor(3), basket->GetColor());
  }
  EXPECT_EQ("EQUIPPED", StateLine(3));
  // Only one basket is worn at a time, so the first one's label has to change along with the new
  // one's.
  EXPECT_EQ("TAP TO EQUIP", StateLine(0));
  // 100 - 30 = 70: the purchase is paid for once and putting the basket on costs nothing.
  EXPECT_EQ(70, Record().Coin);

  // The worn basket again: nothing changes.
  Item(3)->InteractItem();
  EXPECT_EQ(3, Record().CurrentEquippedShopItem);
  EXPECT_EQ(70, Record().Coin);
  EXPECT_EQ("EQUIPPED", StateLine(3));

  // Back to the first basket, which every player owns.
  Item(0)->InteractItem();
  EXPECT_EQ(0, SavedRecord().CurrentEquippedShopItem);
  EXPECT_EQ(BasketSprite(0).file, _beekeepers[1]->GetComponentInChildren<engine::SpriteRenderer>()->GetSprite().file);
}

TEST_F(UIShopTest, ClosingTheShopReturnsToTheFirstPageAndTheMenu) {
  BuildShop();
  OpenShop();
  _shop->Pager()->NextPage();
  _shop->Pager()->NextPage();
  // Lets the snap end on page 2, so that closing has a real distance to undo.
  Step(60);
  EXPECT_EQ(2, _shop->Pager()->CurrentPage());
  EXPECT_TRUE(Click("Shop Back Button"));
  EXPECT_EQ(UIType::MainMenu, _ui->ActiveUI());
  EXPECT_EQ(0, _shop->Pager()->CurrentPage());
  // The position is checked as well as the page number, since resetting the number alone would
  // leave the content on page 2.
  EXPECT_EQ(_shop->Pager()->PagePositions()[0],
            Rect(Item(0)->GetTransform()->Parent()->GetGameObject())->AnchoredPosition());
}

TEST_F(UIShopTest, AResetGameTakesEveryBeekeeperBackToTheFirstBasket) {
  BuildShop();
  SetCoins(100);
  OpenShop();
  Item(4)->InteractItem();
  // The first tap bought the basket and this one puts it on. The assertion that follows makes sure
  // of it, because the last loop would pass on beekeepers who had never changed.
  Item(4)->InteractItem();
  ASSERT_EQ(BasketSprite(4).file, _beekeepers[0]->GetComponentInChildren<engine::SpriteRenderer>()->GetSprite().file);
  BackKey();
  // This only puts the question; the reset happens on Yes, with frames in between for the confirm
  // screen to open.
  _confirm->ResetGame();
  Step(20);
  _confirm->Yes();
  Step(20);
  EXPECT_EQ(0, SavedRecord().CurrentEquippedShopItem);
  for (const game::Beekeeper* beekeeper : _beekeepers)
    EXPECT_EQ(BasketSprite(0).file, beekeeper->GetComponentInChildren<engine::SpriteRenderer>()->GetSprite().file);
}

TEST_F(UIShopTest, TheCustomDisplayShowsTheCurrentPagesBasketInTheGardenWhileTheShopIsOpen) {
  BuildShop(Display::Custom);
  for (int i = 0; i < Items; ++i) {
    const engine::GameObject* shown = _shop->CustomShopItem(i);
    // Must end the test on null, as the checks below dereference the object.
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("Shop Item (" + std::to_string(i + 1) + ")", shown->Name());
    EXPECT_EQ("UI Shop Item Custom Container", shown->GetTransform()->Parent()->GetGameObject()->Name());
    // The baskets stand half a unit apart, so item 3 is at x 1.5, and all of them stay switched
    // off until the shop opens.
    EXPECT_EQ(engine::Vector3(0.5f * static_cast<float>(i), -3.0f, 0.0f), shown->GetTransform()->Position());
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_FALSE(Item(i)->ItemImage()->GetGameObject()->ActiveSelf());  // the pages' own pictures go
  }
  OpenShop();
  EXPECT_TRUE(_shop->CustomShopItem(0)->ActiveSelf());
  _shop->Pager()->NextPage();
  // The baskets in the garden are exchanged in a frame after the page turn, not within NextPage.
  Step();
  EXPECT_FALSE(_shop->CustomShopItem(0)->ActiveSelf());
  EXPECT_TRUE(_shop->CustomShopItem(1)->ActiveSelf());

  BackKey();
  EXPECT_EQ(0, _shop->Pager()->CurrentPage());
  // Closing returns to page 0, yet item 0's basket must be off as well: that page change must not
  // switch it on again in the garden.
  for (int i = 0; i < Items; ++i) EXPECT_FALSE(_shop->CustomShopItem(i)->ActiveSelf()) << i;
}

}  // namespace
