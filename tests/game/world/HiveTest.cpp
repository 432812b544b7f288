/*
 * Strikes hives with Hit or a flicked bee and follows them from damage through breaking to growing
 * back. A break does its work within the Hit call itself, so honey and coins are counted straight
 * after it, while growing back takes time and has to be stepped through. The counts cover the
 * whole pool, so tests that break hives repeatedly empty it between breaks.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/world/GardenFixture.h"

namespace world_test {
namespace {

class HiveTest : public GardenFixture {
 protected:
  std::string SpriteOf(const game::Hive& hive) const { return hive.CurrentSprite()->file; }
};

TEST_F(HiveTest, AStrikeShowsTheDamageLeftAndBreaksTheHiveWhenNoHitPointIsLeft) {
  struct Case {
    int hitPoints;
    int damage;
    const engine::Sprite* picture;  // null: broken
  };
  const Case cases[] = {
      {3, 1, &Cracked},  // fewer than it started with
      {2, 1, &Broken},   // exactly one left
      {1, 1, nullptr},   // breaks at once, never shows a damage picture
      {2, 5, nullptr},   // the extra damage is lost
      {4, 0, &Whole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hitPoints << " hit points, damage " << c.damage);
    game::Hive* hive = MakeHive({0, 0, 0}, c.hitPoints, 3);
    const int honeyBefore = InPlay(PoolType::Honey);
    hive->Hit(c.damage);
    if (c.picture) {
      EXPECT_EQ(SpriteOf(*hive), c.picture->file);
      EXPECT_EQ(InPlay(PoolType::Honey), honeyBefore);
    } else {
      // The whole picture is already back while the scale of zero hides the hive, so no damage
      // shows when it grows again.
      EXPECT_EQ(SpriteOf(*hive), Whole.file);
      EXPECT_EQ(InPlay(PoolType::Honey), honeyBefore + 3);
      EXPECT_EQ(hive->GetTransform()->LocalScale(), engine::Vector3::Zero());
    }
    // The next case builds its hive in the same place, so this one and its drops go first.
    engine::GameObject::Destroy(hive->GetGameObject());
    _pools->ReturnAllPooledObjects();
    Step();
  }
}

TEST_F(HiveTest, ABrokenHiveReleasesItsHoneyFromOnePointAndRegrowsWithFreshHitPoints) {
  game::Hive* hive = MakeHive({1, 2, 0}, 1, 3);
  hive->Hit(1);
  int drops = 0;
  for (const auto& drop : _pools->FindPool(PoolType::Honey)->PooledGameObjectList)
    if (drop->ActiveSelf()) {
      ++drops;
      EXPECT_EQ(drop->GetTransform()->Position(), engine::Vector3(1, 2, 0));
    }
  EXPECT_EQ(drops, 3);
  EXPECT_TRUE(hive->Regrowing());
  EXPECT_FALSE(hive->GetComponent<engine::Collider2D>()->Enabled());

  // A flicked bee passes through a hive that grows back.
  game::Bee* bee = TakeBee({1, -1, 0});
  Flick({1, -1}, {1, 1});
  Step(30);
  EXPECT_TRUE(bee->GetGameObject()->ActiveSelf());

  // Half a second to a second and a half, then half a second of growing back.
  Step(static_cast<int>(0.4f * 60));
  EXPECT_EQ(hive->GetTransform()->LocalScale().x, 0.0f);
  // Two seconds alone cover the longest regrowth, 1.5 of waiting and 0.5 of growing.
  Step(static_cast<int>(2.0f * 60));
  EXPECT_FALSE(hive->Regrowing());
  EXPECT_EQ(hive->GetTransform()->LocalScale(), engine::Vector3::One());
  EXPECT_TRUE(hive->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_EQ(hive->CurrentHP(), 1);
  EXPECT_EQ(SpriteOf(*hive), Whole.file);
}

TEST_F(HiveTest, OneBreakInThreeAlsoLetsOneOrTwoCoinsFall) {
  game::Hive* hive = MakeHive({0, 0, 0}, 1, 1);
  std::set<int> coinCounts;
  int breaksWithCoins = 0;
  constexpr int Breaks = 600;
  for (int i = 0; i < Breaks; ++i) {
    // Makes the hive whole again without stepping through a regrowth.
    hive->Reset();
    hive->Hit(1);
    const int coins = InPlay(PoolType::Coin);
    coinCounts.insert(coins);
    if (coins > 0) ++breaksWithCoins;
    _pools->ReturnAllPooledObjects();
  }
  EXPECT_EQ(coinCounts, (std::set<int>{0, 1, 2}));
  // About 200 of the 600 breaks should drop coins, and 0.06 allows 36 either way, so 164 to 236
  // pass.
  EXPECT_NEAR(breaksWithCoins / static_cast<double>(Breaks), 1.0 / 3.0, 0.06);
}

TEST_F(HiveTest, AGameStartResetsEveryHiveAtOnceEvenMidRegrowth) {
  testing_support::SetFields(*_hive, R"({"_minHP": 2, "_maxHP": 2})");
  _hive->Reset();
  _hive->Hit(2);
  ASSERT_TRUE(_hive->Regrowing());
  _world->StartGame();
  // Runs just past the countdown with two frames to spare: a countdown of 1.5 seconds would give
  // 92 frames.
  Step(static_cast<int>(_settings.gameStartAnimationTime * 60.0f) + 2);
  EXPECT_FALSE(_hive->Regrowing());
  EXPECT_EQ(_hive->CurrentHP(), 2);
  EXPECT_EQ(_hive->GetTransform()->LocalScale(), engine::Vector3::One());
}

}  // namespace
}  // namespace world_test
