#include <gtest/gtest.h>

#include <string>

#include "game/world/GardenSceneFixture.h"
#include "game/world/Honey.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace world_test {
namespace {

// What the player sees over the basket when a catch lands: "+1" for a coin, the seconds
// of play gained for honey, each floating up from the catch and gone again.
class CatchPopUpTest : public GardenSceneFixture {
 protected:
  engine::Transform& PopUpLayer() const { return *World().PoolWorldUIContainerRectTransform(); }

  // A drop let fall straight down onto the walking basket; returns where it was caught.
  engine::Vector3 CatchOne(PoolType type) {
    engine::GameObject* go = DropIntoBasket(type, {0.0f, 0.8f, 0});
    engine::Vector3 caughtAt;
    for (int frame = 0; frame < 60 && go->ActiveSelf(); ++frame) {
      caughtAt = go->GetTransform()->Position();
      Step();
    }
    EXPECT_FALSE(go->ActiveSelf()) << "caught";
    return caughtAt;
  }

  const engine::Text* OnlyPopUpLabel() const {
    EXPECT_EQ(PopUpLayer().ChildCount(), 1);
    if (PopUpLayer().ChildCount() != 1) return nullptr;
    return PopUpLayer().GetChild(0)->GetGameObject()->GetComponentInChildren<engine::Text>();
  }
};

TEST_F(CatchPopUpTest, ACaughtCoinShowsItsPlusOneOverTheCatchAndGoesBackToItsPool) {
  StartGame();
  ClearBees();
  const engine::Vector3 caughtAt = CatchOne(PoolType::Coin);
  const engine::Text* label = OnlyPopUpLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), "+1");
  engine::GameObject* popUp = PopUpLayer().GetChild(0)->GetGameObject();
  EXPECT_NEAR(popUp->GetTransform()->Position().y, caughtAt.y + 0.4f, 0.2f) << "over the catch";
  EXPECT_NEAR(popUp->GetTransform()->Position().x, caughtAt.x, 0.3f);

  Step(65);  // the pop-up's timeline is one second
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_EQ(PopUpLayer().ChildCount(), 0);
  EXPECT_EQ(popUp->GetTransform()->Parent(), Pools().FindPool(PoolType::WorldUIImageAndText)->ContainerTransform);
}

TEST_F(CatchPopUpTest, CaughtHoneyShowsTheSecondsOfPlayItAdds) {
  StartGame();
  ClearBees();
  CatchOne(PoolType::Honey);
  const engine::Text* label = OnlyPopUpLabel();
  ASSERT_NE(label, nullptr);
  // The shipped honey is worth 8 timer units, drained at 2 a second.
  EXPECT_EQ(label->GetText(), "+4s");
  Step(80);
  EXPECT_EQ(PopUpLayer().ChildCount(), 0) << "back in its pool";
}

TEST(HoneyTimeGainedTextTest, ReadsWholeSecondsOrTenths) {
  struct Case {
    float units, perSecond;
    const char* text;
  };
  for (const Case& c : {Case{8, 2, "+4s"}, Case{5, 2, "+2.5s"}, Case{10, 3, "+3.3s"}, Case{6, 0, "+6s"}})
    EXPECT_EQ(game::Honey::TimeGainedText(c.units, c.perSecond), c.text) << c.units << " / " << c.perSecond;
}

}  // namespace
}  // namespace world_test
