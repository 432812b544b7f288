/*
 * Plays the real garden scene through touches, strikes and falling things, and checks what they do
 * to hives, timer, save and bees. A test starts a game, clears the pooled bees where they would
 * interfere, and then places its own bee, drop or acorn. Pointer events are pushed first and take
 * effect as frames are stepped, 60 to a second. Hit points set through a hive's fields count only
 * from its next reset or regrowth.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/save/SaveGameController.h"
#include "game/world/Acorn.h"
#include "game/world/GardenSceneFixture.h"
#include "support/DesignerFields.h"

namespace world_test {
namespace {

class GardenSceneTest : public GardenSceneFixture {
 protected:
  game::Hive& FirstHive() const { return *World().Hives().front(); }
  int ActiveHoney() const {
    int count = 0;
    for (const auto& go : Pools().FindPool(PoolType::Honey)->PooledGameObjectList)
      if (go->ActiveInHierarchy()) ++count;
    return count;
  }
};

TEST_F(GardenSceneTest, AFlickedBeeDealsItsDamageTwoHitPointsShowSevereDamageOneBreaksAtOnce) {
  // The beekeeper walks off the picture, so no honey lands in the basket here.
  StartGame();
  game::Hive& hive = FirstHive();
  for (int hitPoints : {2, 1}) {
    SCOPED_TRACE(hitPoints);
    ClearBees();
    // Equal bounds leave a single value to give. The Reset below puts it into effect and also
    // undoes the damage of the round before.
    testing_support::SetFieldValues(hive, {{"_minHP", hitPoints}, {"_maxHP", hitPoints}});
    hive.Reset();
    // The bee starts 0.75 + 2.5 = 3.25 below the hive's position and the finger lifts 1.75 below
    // it, so the gesture ends short of the hive and the bee flies the rest itself.
    const engine::Vector3 start = BelowHive(hive, 2.5f);
    game::Bee* bee = TakeBee(start);
    Flick(start, start + engine::Vector3{0, 1.5f, 0});
    ASSERT_TRUE(bee->IsMoving());
    Step(30);
    EXPECT_FALSE(bee->GetGameObject()->ActiveSelf());
    if (hitPoints == 2) {
      EXPECT_EQ(hive.CurrentHP(), 1);
      EXPECT_EQ(hive.CurrentSprite()->file, hive.SevereDamageStateSprite().file);
    } else {
      EXPECT_EQ(hive.GetTransform()->LocalScale().x, 0.0f) << "broken";
    }
  }
}

TEST_F(GardenSceneTest, ABrokenHiveReleasesItsHoneyFromOnePointAndRegrowsWithFreshHitPoints) {
  StartGame();
  ClearBees();
  game::Hive& hive = FirstHive();
  testing_support::SetFields(hive, R"({"_minHP": 1, "_maxHP": 1})");
  hive.Reset();
  // Hit is called directly and no frame runs before the loop below, so the drops are seen where
  // they came out, before they fall.
  hive.Hit(1);
  const engine::Vector3 at = hive.GetTransform()->Position();
  int drops = 0;
  for (const auto& go : Pools().FindPool(PoolType::Honey)->PooledGameObjectList)
    if (go->ActiveInHierarchy()) {
      ++drops;
      EXPECT_EQ(go->GetTransform()->Position(), at);
    }
  EXPECT_GE(drops, 2);
  // Changed while the hive is broken, so the 3 hit points found later must come from the regrowth
  // and cannot be left from before.
  testing_support::SetFields(hive, R"({"_minHP": 3, "_maxHP": 3})");
  Step(3 * 60);
  EXPECT_FALSE(hive.Regrowing());
  EXPECT_EQ(hive.CurrentHP(), 3);
  EXPECT_EQ(hive.GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(GardenSceneTest, WhatLandsInTheBasketHoneyAddsTimeCappedACoinIsSavedAnAcornCostsTimeOnlyInPlay) {
  StartGame();
  ClearBees();
  // Makes room below the full timer, or the cap would swallow the honey's gain.
  World().AddGameTime(-40.0f);
  const float before = World().GameTimer();
  engine::GameObject* honey = DropIntoBasket(PoolType::Honey);
  Step(60);
  ASSERT_FALSE(honey->ActiveSelf());
  EXPECT_GT(World().GameTimer(), before) << "the catch outweighs a second of draining";
  EXPECT_EQ(Sounds(Sound::WaterDrop), 1);

  DropIntoBasket(PoolType::Honey);
  // Filled while the drop is still in the air, so the catch comes near the full timer and must not
  // push it over.
  World().AddGameTime(1000.0f);
  Step(60);
  EXPECT_LE(World().GameTimer(), World().TotalGameTime());

  auto* save = game::SaveGameController::Instance();
  const int coins = save->GetSaveGameData().Coin;
  const int saves = save->SaveCount();
  DropIntoBasket(PoolType::Coin);
  Step(60);
  EXPECT_EQ(save->GetSaveGameData().Coin, coins + 1);
  EXPECT_GT(save->SaveCount(), saves);

  // An acorn knocked down straight over the basket.
  game::Acorn& acorn = *World().Acorns().front();
  // Reset lets the same acorn be dropped twice. The basket is looked up on each call because the
  // beekeeper walks.
  auto dropAcorn = [&] {
    acorn.Reset();
    const engine::Vector3 basket = Beekeeper().GetTransform()->Find("Basket")->Position();
    acorn.GetTransform()->SetPosition(basket + engine::Vector3{0.4f, 1.5f, 0});
    acorn.Hit();
  };
  const float timer = World().GameTimer();
  dropAcorn();
  Step(30);
  EXPECT_EQ(Sounds(Sound::Bomb), 1);
  // Draining can only lower the timer further, so one bound is enough: from 50 with a penalty of
  // 5, it must end below 45.01.
  EXPECT_LT(World().GameTimer(), timer - acorn.GameTimerDecrement() + 0.01f);
  // During the start countdown actors move, but the penalty is for play only.
  World().StartGame();
  // The timer does not drain in the countdown either, so the match below can be exact. The 30
  // frames must fit inside the countdown.
  const float countdownTimer = World().GameTimer();
  dropAcorn();
  Step(30);
  EXPECT_EQ(Sounds(Sound::Bomb), 2);
  EXPECT_EQ(World().GameTimer(), countdownTimer);
}

TEST_F(GardenSceneTest, OneGestureLaunchesABeeAndTheAcornItStartsOn) {
  StartGame();
  ClearBees();
  // The acorn at the right edge, with no hive on its far side for the bee to strike.
  game::Acorn& acorn = *World().Acorns().back();
  const engine::Vector3 nut = acorn.GetTransform()->Position() - engine::Vector3{0, 0.5f, 0};
  // Within reach of both, the bee just clear of the nut.
  const engine::Vector3 touch = nut + engine::Vector3{0.35f, 0, 0};
  // The touch lies 0.35 to the right of the nut and the bee 0.75, which leaves 0.4 between finger
  // and bee.
  game::Bee* bee = TakeBee(nut + engine::Vector3{0.75f, 0, 0});
  testing_support::SetFields(*bee, R"({"_movementSpeed": 0})");  // hovering, so it stays clear of the nut
  Flick(touch, touch + engine::Vector3{0, -1.5f, 0});
  EXPECT_TRUE(acorn.IsMoving());
  EXPECT_TRUE(bee->IsMoving());
  EXPECT_EQ(acorn.FlickMovementDirection(), bee->FlickMovementDirection());
}

// A quick flick: the finger lands on a bee and sweeps a unit and a half in six frames.
// The flick fires on the way, so the bee is off at flick speed by the frame the finger
// lifts.
TEST_F(GardenSceneTest, AFlickedBeeIsOffAtFlickSpeedByTheFrameTheFingerLifts) {
  StartGame();
  ClearBees();
  game::Bee* bee = TakeBee({0, -1, 0});
  testing_support::SetFields(*bee, R"({"_movementSpeed": 0})");
  Push(engine::RawInputEvent::Kind::PointerDown, {0, -1, 0});
  Step();
  for (int frame = 1; frame <= 5; ++frame) {
    Push(engine::RawInputEvent::Kind::PointerMove, {0, -1 + 0.3f * static_cast<float>(frame), 0});
    Step();
  }
  // Taken before the lift, so the difference below is the travel of one frame. A full frame at
  // flick speed means the launch came earlier.
  const float before = bee->GetTransform()->Position().y;
  Push(engine::RawInputEvent::Kind::PointerUp, {0, 0.8f, 0});
  Step();
  EXPECT_TRUE(bee->IsMoving());
  EXPECT_NEAR(bee->GetTransform()->Position().y - before, bee->FlickSpeed() / 60.0f, 1e-3f);
}

TEST_F(GardenSceneTest, ACruisingBeePassesThroughEveryHive) {
  StartGame();
  ClearBees();
  std::vector<int> hitPoints;
  for (const auto& hive : World().Hives()) hitPoints.push_back(hive->CurrentHP());
  const game::Hive& hive = FirstHive();
  // The negative distance puts the bee inside the hive's body, 0.75 - 0.2 = 0.55 below its
  // position, where a flicked bee would strike.
  game::Bee* bee = TakeBee({-3.4f, BelowHive(hive, -0.2f).y, 0});
  Step(6 * 60);
  EXPECT_TRUE(bee->GetGameObject()->ActiveSelf());
  EXPECT_GT(bee->GetTransform()->Position().x, 3.0f);
  for (size_t i = 0; i < hitPoints.size(); ++i) EXPECT_EQ(World().Hives()[i]->CurrentHP(), hitPoints[i]);
}

TEST_F(GardenSceneTest, ATouchJustInsideABombsRadiusEndsTheGameJustOutsideNothingHappens) {
  for (bool inside : {false, true}) {
    SCOPED_TRACE(inside);
    StartGame();
    ClearBees();
    game::Bee* bomb = TakeBee({0, 0, 0}, PoolType::BeeBomb);
    Step();
    const engine::Vector3 at = bomb->GetTransform()->Position();
    // With a touch radius of 0.5, the finger would land 0.52 away in the first round and 0.48 in
    // the second.
    const float reach = bomb->TouchRadius() + (inside ? -0.02f : 0.02f);
    Push(engine::RawInputEvent::Kind::PointerDown, at + engine::Vector3{reach, 0, 0});
    Step(2);
    Push(engine::RawInputEvent::Kind::PointerUp, at + engine::Vector3{reach, 0, 0});
    Step();
    EXPECT_EQ(World().CurrentGameState() == State::GameOverAnimation, inside);
    EXPECT_EQ(bomb->GetGameObject()->ActiveSelf(), !inside);
  }
}

TEST_F(GardenSceneTest, WhileTheGameOverCountdownRunsBeesStandStill) {
  StartGame();
  Step(60);
  World().GameOver();
  std::vector<std::pair<const game::Bee*, engine::Vector3>> seen;
  std::vector<game::Bee*> bees;
  Engine().Scenes().ActiveScene().FindObjectsOfType(bees);
  ASSERT_FALSE(bees.empty());
  for (const game::Bee* bee : bees) seen.emplace_back(bee, bee->GetTransform()->Position());
  Step(30);
  // The stillness counts only if the countdown was still running after the 30 frames.
  ASSERT_EQ(World().CurrentGameState(), State::GameOverAnimation);
  for (const auto& [bee, at] : seen) EXPECT_EQ(bee->GetTransform()->Position(), at);
}

TEST_F(GardenSceneTest, AfterAGameIsClearedAndANewOneStartsEveryBeeCruises) {
  StartGame();
  // Every bee of the first wave flicked off toward the sky, none has struck yet.
  Step(60);
  std::vector<game::Bee*> bees;
  Engine().Scenes().ActiveScene().FindObjectsOfType(bees);
  for (game::Bee* bee : bees) {
    // A touch on a bomb would end the game and spoil the setup.
    if (bee->IsBeeBomb()) continue;
    // Flick steps four frames, so each bee's place is read just before its own turn.
    const engine::Vector3 at = bee->GetTransform()->Position();
    Flick(at, at + engine::Vector3{0, -1.5f, 0});
  }
  World().ClearGame();
  StartGame();
  Step(4 * 60);
  bees.clear();
  Engine().Scenes().ActiveScene().FindObjectsOfType(bees);
  ASSERT_FALSE(bees.empty());
  // Bees come from a pool, so one flicked in the last game can be handed out again in this one. A
  // flight or a tilt left over from then would show here.
  for (const game::Bee* bee : bees) {
    EXPECT_FALSE(bee->IsMoving());
    EXPECT_EQ(bee->GetTransform()->LocalEulerAngles().z, 0.0f);
  }
}

}  // namespace
}  // namespace world_test
