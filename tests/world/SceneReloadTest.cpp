/*
 * Plays a game, loads the "Game" scene over it and plays a second one, checking what is kept and
 * what is replaced. The world controller must be the same object throughout, while its hives and
 * canvas must belong to the scene now active. State and pools are checked between the reload and
 * the second start, because that start changes the state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "pool/PoolController.h"
#include "support/GameSceneFixture.h"
#include "ui/UIController.h"
#include "world/Bee.h"
#include "world/Hive.h"
#include "world/WorldController.h"

using game::WorldController;
using State = WorldController::GameStateType;

namespace {

// "Game" loaded again over itself, as the reload key does: the controllers of the first
// load survive and must carry on with the objects of the new one.
class SceneReloadTest : public testing_support::GameSceneFixture {
 protected:
  SceneReloadTest() : GameSceneFixture(11) {}

  // ASSERT_EQ returns only from the function it stands in, so a failure here ends this helper and
  // not the test that called it.
  void PlayUntilBeesFly() {
    game::UIController::Instance()->PushUI(game::UIController::UIType::Game);
    WorldController::Instance()->StartGame();
    Step(60 * 6);
    ASSERT_EQ(WorldController::Instance()->CurrentGameState(), State::GamePlaying);
  }

  void Reload() {
    Engine().Scenes().LoadScene("Game");
    Step();
  }

  // Compares scenes by address, since both loads share the name "Game". A null component gives
  // false before anything is dereferenced.
  bool InActiveScene(const engine::Component* component) {
    return component && component->GetGameObject()->GetScene() == &Engine().Scenes().ActiveScene();
  }
};

TEST_F(SceneReloadTest, ASurvivingWorldControllerPlaysOnWithTheNewScenesGarden) {
  PlayUntilBeesFly();
  WorldController* world = WorldController::Instance();
  Reload();
  ASSERT_EQ(WorldController::Instance(), world) << "the first controller is the one kept";
  EXPECT_EQ(world->CurrentGameState(), State::GameNotPlaying) << "the new garden starts without a game";
  using PoolType = game::PoolController::PoolType;
  for (PoolType type : {PoolType::BeeSmall, PoolType::BeeMedium, PoolType::BeeLarge, PoolType::BeeBomb}) {
    const game::PoolData* pool = game::PoolController::Instance()->FindPool(type);
    // Amount is a lower bound: a pool may hold more copies, but not fewer.
    EXPECT_GE(static_cast<int>(pool->PooledGameObjectList.size()), pool->Amount) << "topped up again";
    for (const auto& pooled : pool->PooledGameObjectList) EXPECT_TRUE(pooled) << "no copy lost with the old garden";
  }

  game::UIController::Instance()->PushUI(game::UIController::UIType::Game);
  world->StartGame();
  Step(60 * 6);  // the start resets the garden: every hive and the timer bar
  EXPECT_EQ(world->CurrentGameState(), State::GamePlaying);
  // The count comes first because the loop below would pass without checking anything on an empty
  // list.
  ASSERT_EQ(world->Hives().size(), 3u);
  for (const auto& hive : world->Hives()) EXPECT_TRUE(InActiveScene(hive.Get())) << "a hive of the new scene";
  ASSERT_NE(world->WorldCanvas(), nullptr);
  EXPECT_TRUE(InActiveScene(world->WorldCanvas()));
  const engine::GameObject* timer = engine::GameObject::Find("Timer");
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->ActiveInHierarchy());

  std::vector<game::Bee*> bees;
  Engine().Scenes().ActiveScene().FindObjectsOfType(bees);
  EXPECT_GT(bees.size(), 0u) << "the pools hand out bees again";
}

}  // namespace
