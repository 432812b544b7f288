#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameScene.h"
#include "input/InputController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Animator.h"
#include "platform/services/Application.h"
#include "pool/PoolController.h"
#include "save/SaveGameController.h"
#include "support/EngineFixture.h"
#include "ui/UIController.h"
#include "world/Bee.h"
#include "world/GameController.h"
#include "world/WorldController.h"

using game::WorldController;
using State = WorldController::GameStateType;

namespace {

// The real "Game" scene, built from the designer data the game ships with.
class GameSceneTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Random::InitState(7);
    const std::filesystem::path dataFolder = std::filesystem::path(::testing::TempDir()) / "honeyflick-scene-test" /
        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dataFolder);
    engine::Application::SetPersistentDataPath(dataFolder.string());
    Engine().Scenes().Register("Game", {nullptr, app::BuildGameScene});
    Engine().Scenes().LoadScene("Game");
    Step();
  }

  int ActiveBees() const {
    int count = 0;
    std::vector<game::Bee*> bees;
    Engine().Scenes().ActiveScene().FindObjectsOfType(bees);
    count += static_cast<int>(bees.size());
    bees.clear();
    Engine().Scenes().PersistentScene().FindObjectsOfType(bees);
    return count + static_cast<int>(bees.size());
  }

  engine::Engine& Engine() const { return *_engine; }
};

TEST_F(GameSceneTest, EveryControllerOfTheSceneIsLiveAndThePoolsAreFilled) {
  EXPECT_NE(game::SaveGameController::Instance(), nullptr);
  ASSERT_NE(game::UIController::Instance(), nullptr);
  EXPECT_NE(game::GameController::Instance(), nullptr);
  EXPECT_NE(game::InputController::Instance(), nullptr);
  ASSERT_NE(game::PoolController::Instance(), nullptr);
  ASSERT_NE(WorldController::Instance(), nullptr);
  EXPECT_EQ(game::UIController::Instance()->ActiveUI(), game::UIController::UIType::Display);
  EXPECT_EQ(WorldController::Instance()->Hives().size(), 3u);
  EXPECT_EQ(WorldController::Instance()->Acorns().size(), 2u);
  EXPECT_NE(WorldController::Instance()->PoolWorldUIContainerRectTransform(), nullptr);
  for (auto type : {game::PoolController::PoolType::BeeSmall, game::PoolController::PoolType::BeeMedium,
                    game::PoolController::PoolType::BeeLarge, game::PoolController::PoolType::BeeBomb})
    EXPECT_GT(game::PoolController::Instance()->FindPool(type)->PooledGameObjectList.size(), 0u);
  EXPECT_EQ(ActiveBees(), 0);
}

TEST_F(GameSceneTest, AGameRunsFromTheStartCountdownToTheGameOverCountdown) {
  auto* ui = game::UIController::Instance();
  auto* world = WorldController::Instance();
  ui->PushUI(game::UIController::UIType::Game);
  world->StartGame();
  Step(6 * 60);  // the three-second countdown, then three seconds of play
  EXPECT_EQ(world->CurrentGameState(), State::GamePlaying);
  EXPECT_GT(ActiveBees(), 0);
  const int score = game::GameController::Instance()->Score();
  EXPECT_GE(score, 2) << "a point a second";
  EXPECT_LE(score, 3);

  // The garden's timer runs out: the game-over countdown, then the game-over state.
  world->AddGameTime(-world->GameTimer());
  Step();
  EXPECT_EQ(world->CurrentGameState(), State::GameOverAnimation);
  Step(3 * 60);
  EXPECT_EQ(world->CurrentGameState(), State::GameOver);

  world->ClearGame();
  EXPECT_EQ(ActiveBees(), 0) << "the main menu clears the garden";
}

}  // namespace
