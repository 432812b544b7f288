#include <gtest/gtest.h>

#include "game/world/GardenFixture.h"

namespace world_test {
namespace {

class AcornTest : public GardenFixture {
 protected:
  // Runs the regrowth out: at most two and a half seconds, then half a second of growing.
  void GrowBack() { Step(4 * 60); }
};

TEST_F(AcornTest, AFlickedAcornFliesSpinningThenVanishesAtTheBorderAndGrowsBack) {
  game::Acorn* acorn = MakeAcorn({0, 0.5f, 0});
  MakeArea("BlackBox", {0, 6, 0}, 1.0f);
  Flick({0, 0}, {0, 1});
  ASSERT_TRUE(acorn->IsMoving());
  EXPECT_EQ(PlayingEffects(Particle::AcornFlick), 1);
  Step(5);
  EXPECT_NE(acorn->GetTransform()->EulerAngles().z, 0.0f);
  Step(60);
  // Shrunk to nothing at its place, glow and collider off.
  EXPECT_EQ(acorn->GetTransform()->LocalScale(), engine::Vector3::Zero());
  EXPECT_EQ(acorn->GetTransform()->Position(), engine::Vector3(0, 0.5f, 0));
  EXPECT_FALSE(_glow->ActiveSelf());
  EXPECT_FALSE(acorn->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_EQ(PlayingEffects(Particle::AcornBubble), 1);
  EXPECT_EQ(Sounds(Sound::HoneyHit), 0);  // high above the ground: no thud
  EXPECT_TRUE(acorn->Regrowing());
  GrowBack();
  EXPECT_FALSE(acorn->Regrowing());
  EXPECT_EQ(acorn->GetTransform()->LocalScale(), engine::Vector3::One());
  EXPECT_TRUE(_glow->ActiveSelf());
  EXPECT_TRUE(acorn->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_FALSE(acorn->IsMoving());
}

TEST_F(AcornTest, AnAcornThatLeavesTheGardenLowDownLandsWithAThud) {
  game::Acorn* acorn = MakeAcorn({0, -1.0f, 0});
  MakeArea("BlackBox", {0, -4, 0}, 1.0f);
  acorn->Hit();
  Step(60);
  EXPECT_TRUE(acorn->Regrowing());
  EXPECT_EQ(Sounds(Sound::HoneyHit), 1);
}

TEST_F(AcornTest, AnAcornInTheBasketCostsTimeOnlyWhileAGameIsPlayed) {
  for (bool playing : {true, false}) {
    SCOPED_TRACE(playing);
    if (!playing) {
      // Between the end of a game and the game-over screen actors still move, but the
      // acorn's penalty is for play only.
      _world->ClearGame();
      _world->StartGame();
    }
    game::Acorn* acorn = MakeAcorn({0, 0, 0});
    MakeArea("Basket", {0, -2, 0}, 0.5f);
    const int bombs = Sounds(Sound::Bomb);
    const float timer = _world->GameTimer();
    acorn->Hit();
    Step(30);
    EXPECT_TRUE(acorn->Regrowing());
    EXPECT_EQ(Sounds(Sound::Bomb), bombs + 1);
    const float drained = playing ? 30 * _settings.gameTimeDecrement / 60.0f : 0.0f;
    EXPECT_NEAR(_world->GameTimer(), timer - drained - (playing ? acorn->GameTimerDecrement() : 0.0f), 0.05f);
    engine::GameObject::Destroy(acorn->GetGameObject());
    Step();
  }
}

// What a game start does to every acorn of the garden.
TEST_F(AcornTest, AResetDuringRegrowthShowsTheAcornAtFullSizeAtOnce) {
  game::Acorn* acorn = MakeAcorn({0, 0.5f, 0});
  MakeArea("BlackBox", {0, 6, 0}, 1.0f);
  Flick({0, 0}, {0, 1});
  Step(60);
  ASSERT_TRUE(acorn->Regrowing());
  acorn->Reset();
  EXPECT_FALSE(acorn->Regrowing());
  EXPECT_EQ(acorn->GetTransform()->LocalScale(), engine::Vector3::One());
  EXPECT_TRUE(acorn->GetComponent<engine::Collider2D>()->Enabled());
}

}  // namespace
}  // namespace world_test
