/*
 * Lets honey and coins fall and checks where they go and what catching them is worth. The catch
 * and border tests put a named area two units under the drop and step one second so that the drop
 * reaches it. Expected timer values also allow for the frame that starting a straight drop uses
 * up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/world/Coin.h"
#include "game/world/GardenFixture.h"
#include "game/world/Honey.h"
#include "platform/core/Mathf.h"

namespace world_test {
namespace {

// Honey drops and coins falling from a broken hive into the basket or out of the garden.
class PickupTest : public GardenFixture {
 protected:
  engine::GameObject* Drop(PoolType type, const engine::Vector3& at) {
    engine::GameObject* go = _pools->GetPooledObject(type);
    go->GetTransform()->SetParent(nullptr, true);
    // Placed before it is switched on, so its first frame already runs at the right spot.
    go->GetTransform()->SetPosition(at);
    go->SetActive(true);
    return go;
  }
  // A drop started falling straight down, whatever slant it drew.
  engine::GameObject* StraightDrop(PoolType type, const engine::Vector3& at) {
    engine::GameObject* go = Drop(type, at);
    // The slant is set during the first frame, so straightening has to wait for it or would be
    // overwritten. The drop may already have moved a little by then.
    Step();
    go->GetTransform()->SetLocalEulerAngles(engine::Vector3::Zero());
    return go;
  }
};

TEST_F(PickupTest, DropsFallSlantedAlongTheirOwnDownAxisBetweenMinusFortyAndTwentyFiveDegrees) {
  std::set<int> slants;
  for (int i = 0; i < 200; ++i) {
    // A new copy of the prefab each time, so each slant comes from an object's very first frame.
    engine::GameObject* go = engine::GameObject::Instantiate(*_pools->FindPool(PoolType::Honey)->GameObjectPrefab);
    go->SetActive(true);
    Step();
    slants.insert(static_cast<int>(go->GetTransform()->LocalEulerAngles().z));
    engine::GameObject::Destroy(go);
  }
  std::set<int> expected;
  // Fourteen slants in steps of five. Equal sets mean that each one turned up and nothing else
  // did.
  for (int a = -40; a <= 25; a += 5) expected.insert(a);
  EXPECT_EQ(slants, expected);

  // Turned 30 degrees clockwise, it falls down and to the left along its own axis.
  engine::GameObject* drop = StraightDrop(PoolType::Coin, {0, 0, 0});
  drop->GetTransform()->SetPosition(engine::Vector3::Zero());
  drop->GetTransform()->SetLocalEulerAngles({0, 0, -30});
  Step(60);
  const engine::Vector3 at = drop->GetTransform()->Position();
  // After one second the path is FallSpeed long: at a speed of 2 that would be 1.73 down and 1 to
  // the left.
  EXPECT_NEAR(at.y, -FallSpeed * std::cos(30.0f * engine::Mathf::Deg2Rad), 0.01f);
  EXPECT_NEAR(at.x, -FallSpeed * std::sin(30.0f * engine::Mathf::Deg2Rad), 0.01f);
}

TEST_F(PickupTest, DropsStandStillWhenNoGameIsPlayed) {
  engine::GameObject* drop = StraightDrop(PoolType::Honey, {0, 0, 0});
  _world->GameOver();
  const engine::Vector3 at = drop->GetTransform()->Position();
  Step(30);
  EXPECT_EQ(drop->GetTransform()->Position(), at);
}

TEST_F(PickupTest, HoneyInTheBasketAddsItsTimeUpToTheFullTimer) {
  MakeArea("Basket", {0, -2, 0}, 0.5f);
  const auto* honey = _pools->FindPool(PoolType::Honey)->GameObjectPrefab->GetComponent<game::Honey>();
  _world->AddGameTime(-50.0f);
  // Read before the drop's own starting frame, hence 61 frames of draining below: 1 in
  // StraightDrop and 60 in Step.
  const float before = _world->GameTimer();
  engine::GameObject* drop = StraightDrop(PoolType::Honey, {0, 0, 0});
  Step(60);
  EXPECT_FALSE(drop->ActiveSelf());
  // The timer drained meanwhile; the catch itself added the drop's time.
  EXPECT_NEAR(_world->GameTimer(), before + honey->GameTimeIncrement() - 61 * _settings.gameTimeDecrement / 60.0f,
              0.1f);
  EXPECT_EQ(Sounds(Sound::WaterDrop), 1);
  EXPECT_EQ(PlayingEffects(Particle::HoneyHit), 1);
  EXPECT_EQ(_world->HoneyCount(), 0);  // counted only during the tutorial

  // Caught with a full timer: it stays full, then drains on.
  StraightDrop(PoolType::Honey, {0, 0, 0});
  _world->AddGameTime(1000.0f);
  Step(60);
  EXPECT_LT(_world->GameTimer(), _world->TotalGameTime());
  // Refilled after the starting frame, the timer can drain for at most 60 frames, so a bound of 61
  // leaves one to spare.
  EXPECT_GT(_world->GameTimer(), _world->TotalGameTime() - 61 * _settings.gameTimeDecrement / 60.0f);
}

TEST_F(PickupTest, ACoinInTheBasketAddsOneCoinAndSavesIt) {
  MakeArea("Basket", {0, -2, 0}, 0.5f);
  const int coins = _save->GetSaveGameData().Coin;
  const int saves = _save->SaveCount();
  engine::GameObject* coin = StraightDrop(PoolType::Coin, {0, 0, 0});
  Step(60);
  EXPECT_FALSE(coin->ActiveSelf());
  EXPECT_EQ(_save->GetSaveGameData().Coin, coins + 1);
  EXPECT_EQ(_save->SaveCount(), saves + 1);
  EXPECT_EQ(Sounds(Sound::Coin), 1);
  EXPECT_EQ(PlayingEffects(Particle::CoinHit), 1);
}

TEST_F(PickupTest, DropsThatReachTheBorderGoHomeWithTheirSplash) {
  MakeArea("BlackBox", {0, -2, 0}, 0.5f);
  engine::GameObject* honey = StraightDrop(PoolType::Honey, {0, 0, 0});
  engine::GameObject* coin = StraightDrop(PoolType::Coin, {0, 0, 0});
  const float timer = _world->GameTimer();
  Step(60);
  EXPECT_FALSE(honey->ActiveSelf());
  EXPECT_FALSE(coin->ActiveSelf());
  // Drop took it out of its container, so having that parent again shows a return to the pool and
  // not just a switch-off.
  EXPECT_EQ(honey->GetTransform()->Parent(), _pools->FindPool(PoolType::Honey)->ContainerTransform);
  EXPECT_EQ(PlayingEffects(Particle::HoneyDrop), 1);
  EXPECT_EQ(PlayingEffects(Particle::CoinBubble), 1);
  EXPECT_LT(_world->GameTimer(), timer);  // only drained
}

}  // namespace
}  // namespace world_test
