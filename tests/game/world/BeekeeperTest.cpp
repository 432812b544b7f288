#include <gtest/gtest.h>

#include "game/world/Beekeeper.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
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
  _beekeeper->GetTransform()->SetPosition({2.95f, -3.7f, 0.5f});
  Step(1, 1.0 / 30.0);
  EXPECT_EQ(_beekeeper->GetTransform()->Position(), engine::Vector3(-3.0f, -3.7f, 0.0f));
  EXPECT_TRUE(_animator->GetBool("Walk"));
  Step(1, 1.0 / 30.0);
  EXPECT_NEAR(_beekeeper->GetTransform()->Position().x, -3.0f + 2.0f / 30.0f, 1e-5f);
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
