/*
 * Checks how the beekeeper walks and how his basket is dressed, using a hand-built object instead
 * of the shipped scene. The fixture makes the animator and the basket first, fills the component's
 * fields, and only then activates the object. The walking tests put him just inside a limit, step
 * one frame of a thirtieth of a second, and read where he reappears.
 */
#include <gtest/gtest.h>

#include "game/world/Beekeeper.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "support/DesignerFields.h"
#include "support/EngineFixture.h"

namespace {

class BeekeeperTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Beekeeper");
    go->SetActive(false);
    _animator = go->AddComponent<engine::Animator>();
    _animator->AddParameter("Walk", engine::Animator::ParameterType::Bool);
    _basket = engine::GameObject::Create("Basket", go->GetTransform())->AddComponent<engine::SpriteRenderer>();
    _beekeeper = go->AddComponent<game::Beekeeper>();
    // A field that refers to another object is given as that object's path, so the basket has to
    // exist before this call.
    testing_support::SetFieldValues(
        *_beekeeper,
        {{"_speed", 2}, {"_maxDistanceFromCenter", 3}, {"_basketSpriteRenderer", testing_support::PathOf(_basket)}});
    testing_support::SetFields(*_beekeeper, R"({"_basketSprites": ["actors/baskets/basket_00.svg",
      "actors/baskets/basket_01.svg"], "_basketColors": ["#FFFFFF", "#FF8080"]})");
    go->SetActive(true);
  }

  engine::Animator* _animator = nullptr;
  engine::SpriteRenderer* _basket = nullptr;
  game::Beekeeper* _beekeeper = nullptr;
};

TEST_F(BeekeeperTest, WalksRightAndPastTheEdgeComesBackInFromTheLeft) {
  // At speed 2 one frame covers 2/30, about 0.067, so 2.95 becomes 3.017, past the limit of 3, and
  // he reappears at -3. Depth goes from 0.5 to 0 as well.
  _beekeeper->GetTransform()->SetPosition({2.95f, -3.7f, 0.5f});
  Step(1, 1.0 / 30.0);
  EXPECT_EQ(_beekeeper->GetTransform()->Position(), engine::Vector3(-3.0f, -3.7f, 0.0f));
  EXPECT_TRUE(_animator->GetBool("Walk"));
  Step(1, 1.0 / 30.0);
  EXPECT_NEAR(_beekeeper->GetTransform()->Position().x, -3.0f + 2.0f / 30.0f, 1e-5f);
}

// On screens narrower than his walk he turns back at the screen's edge, half his width
// in from it; on wide ones at his own limit. A camera off the centre moves the nearer edge.
TEST_F(BeekeeperTest, StayingOnScreenHeComesBackInAtTheNearerOfTheScreensEdgeAndHisOwnLimit) {
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();  // 10 units tall
  testing_support::SetFieldValues(*_beekeeper, {{"_stayOnScreen", true}, {"_screenEdgeMargin", 0.5}});
  struct Case {
    int width, height;
    float cameraX, limit;
  };
  // The view is 5 units high each way. At 450x800 its half width is 5 * 450 / 800 = 2.8125, less
  // the 0.5 margin 2.3125. The square screen would give 4.5, so his own 3 wins. With the camera at
  // 0.5 the left edge lies at -2.3125, leaving 1.8125.
  for (const Case& c : {Case{450, 800, 0, 2.3125f}, Case{800, 800, 0, 3}, Case{450, 800, 0.5f, 1.8125f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " camera at " + std::to_string(c.cameraX));
    engine::Screen::Set(c.width, c.height, 160, 60);
    cameraObject->GetTransform()->SetPosition({c.cameraX, 0, -10});
    EXPECT_NEAR(_beekeeper->WalkLimit(), c.limit, 1e-4f);
    _beekeeper->GetTransform()->SetPosition({c.limit - 0.01f, -3.7f, 0});
    Step(1, 1.0 / 30.0);
    EXPECT_NEAR(_beekeeper->GetTransform()->Position().x, -c.limit, 1e-4f);
  }
  engine::Screen::Reset();
}

TEST_F(BeekeeperTest, TheEquippedItemDressesTheBasketWithItsPictureAndTint) {
  _beekeeper->ChangeBasketSprite(1);
  EXPECT_EQ(_basket->GetSprite().file, "actors/baskets/basket_01.svg");
  EXPECT_EQ(_basket->GetColor(), (engine::Color{1.0f, 128 / 255.0f, 128 / 255.0f, 1.0f})) << "#FF8080";
  // An item the beekeeper has no basket for changes nothing.
  for (int index : {-1, 2}) {
    _beekeeper->ChangeBasketSprite(index);
    EXPECT_EQ(_basket->GetSprite().file, "actors/baskets/basket_01.svg");
  }
}

}  // namespace
