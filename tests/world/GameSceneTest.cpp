/*
 * Builds the game's main scene without a window and checks its wiring, its collision layers, the
 * course of one game and the errors for bad data. The fixture's tests reach the controllers
 * through their static instances and move time forward with Step, so nothing changes between two
 * steps except what the test itself calls. The last test stands apart from the fixture: it builds
 * the scene from a spoilt copy of the data, with an engine of its own for each case. The asset
 * root it redirects is shared by the whole process, so it has to be put back after each case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/GameScene.h"
#include "input/InputController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Animator.h"
#include "platform/services/Application.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/DesignerData.h"
#include "pool/PoolController.h"
#include "save/SaveGameController.h"
#include "support/GameSceneFixture.h"
#include "ui/UIController.h"
#include "world/Acorn.h"
#include "world/Bee.h"
#include "world/GameController.h"
#include "world/Hive.h"
#include "world/WorldController.h"

using game::WorldController;
using State = WorldController::GameStateType;

namespace {

// The real "Game" scene, built from the designer data the game ships with.
class GameSceneTest : public testing_support::GameSceneFixture {
 protected:
  GameSceneTest() : GameSceneFixture(7) {}

  // Adds up the bees of the active scene and of the persistent scene, as bees may live in either.
  // The list is emptied in between, so the second size counts the persistent scene alone.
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

// Controllers that are used further down are asserted, as going on with a null one would crash;
// the others are only expected, so one run can report several missing.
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
  // The pools were just shown to hold bees, so a count of 0 also proves that bees waiting in a
  // pool are not counted.
  EXPECT_EQ(ActiveBees(), 0);
}

TEST_F(GameSceneTest, BeesAndBombsAreOnTheBeeLayerWhichNeverPairsWithItself) {
  const int bee = engine::LayerMask::NameToLayer("Bee");
  const int hive = engine::LayerMask::NameToLayer("Hive");
  const int acorn = engine::LayerMask::NameToLayer("Acorn");
  // Stops on a negative number before it is used as a layer in the collision queries.
  ASSERT_GE(bee, 0);
  // Bees must pass through one another, yet still hit hives and acorns, so both sides of the rule
  // are checked.
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(bee, bee));
  EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(bee, hive));
  EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(bee, acorn));
  for (auto type : {game::PoolController::PoolType::BeeSmall, game::PoolController::PoolType::BeeMedium,
                    game::PoolController::PoolType::BeeLarge, game::PoolController::PoolType::BeeBomb})
    for (const auto& pooled : game::PoolController::Instance()->FindPool(type)->PooledGameObjectList)
      EXPECT_EQ(pooled->Layer(), bee) << pooled->Name();
  for (const auto& h : WorldController::Instance()->Hives()) EXPECT_EQ(h->GetGameObject()->Layer(), hive);
  for (const auto& a : WorldController::Instance()->Acorns()) EXPECT_EQ(a->GetGameObject()->Layer(), acorn);

  // Two bees in one place: no contact between them, and the finger's query finds both.
  auto* pools = game::PoolController::Instance();
  // One bee and one bomb are taken, so the check covers two kinds that share the layer. Both are
  // put in the same place before they are made active, so neither is ever active at another
  // position first.
  engine::GameObject* first = pools->GetPooledObject(game::PoolController::PoolType::BeeMedium);
  engine::GameObject* second = pools->GetPooledObject(game::PoolController::PoolType::BeeBomb);
  for (engine::GameObject* b : {first, second}) {
    b->GetTransform()->SetPosition({0.0f, -40.0f, 0.0f});  // far from the garden's hives and acorns
    b->SetActive(true);
  }
  // The count is compared with its value before the step, not with zero, so contacts elsewhere in
  // the garden do not matter.
  const int contactsBefore = Engine().Module<engine::PhysicsWorld>().ContactCount();
  Step();
  EXPECT_EQ(Engine().Module<engine::PhysicsWorld>().ContactCount(), contactsBefore);
  // The ignored pair affects contacts only: an overlap query with the Bee mask must still return
  // both objects.
  EXPECT_EQ(engine::Physics2D::OverlapCircleAll({0.0f, -40.0f}, 0.5f, engine::LayerMask::GetMask({"Bee"})).size(), 2u);
}

TEST_F(GameSceneTest, AGameRunsFromTheStartCountdownToTheGameOverCountdown) {
  auto* ui = game::UIController::Instance();
  auto* world = WorldController::Instance();
  ui->PushUI(game::UIController::UIType::Game);
  world->StartGame();
  // Step counts frames, at 60 to the second: 6 * 60 = 360 frames.
  Step(6 * 60);  // the three-second countdown, then three seconds of play
  EXPECT_EQ(world->CurrentGameState(), State::GamePlaying);
  EXPECT_GT(ActiveBees(), 0);
  const int score = game::GameController::Instance()->Score();
  // Three seconds of play give 2 or 3 points, depending on whether the third second has been
  // completed by the last frame.
  EXPECT_GE(score, 2) << "a point a second";
  EXPECT_LE(score, 3);

  // The garden's timer runs out: the game-over countdown, then the game-over state.
  world->AddGameTime(-world->GameTimer());
  // Adding the negative of the timer's own value brings it to zero, for example 42 - 42. The
  // change of state is then expected within a single step.
  Step();
  EXPECT_EQ(world->CurrentGameState(), State::GameOverAnimation);
  // 180 frames let the three seconds of the game-over countdown pass.
  Step(3 * 60);
  EXPECT_EQ(world->CurrentGameState(), State::GameOver);

  world->ClearGame();
  // No step comes between the two calls, so ClearGame has to take the bees away at once.
  EXPECT_EQ(ActiveBees(), 0) << "the main menu clears the garden";
}

// A designer's mistake in the data stops the build with the file and the key.
TEST(GameSceneDataTest, AnUnusableValueNamesItsFileAndKey) {
  // The root is remembered before it is changed, both as the source of the copies and to restore
  // it afterwards.
  const std::filesystem::path source = engine::AssetPaths::Root();
  const std::filesystem::path assets = std::filesystem::path(::testing::TempDir()) / "honeyflick-bad-data" / "assets";
  // Creates the sprites folder and its parents, since copy_file makes no folders itself. The
  // folder is not removed at the end, so the copies must be allowed to overwrite what an earlier
  // run left.
  std::filesystem::create_directories(assets / "sprites");
  std::filesystem::copy(source / "data", assets / "data",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(source / "sprites" / "manifest.json", assets / "sprites" / "manifest.json",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy(source / "audio", assets / "audio",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // One spoilt setting: the value replaces the whole entry under a top-level key of the file. The
  // cases range from a zero or a word in place of a number to unknown names and files that do not
  // exist.
  struct Case {
    const char* file;
    const char* key;
    nlohmann::ordered_json value;
  };
  for (const Case& c :
       {Case{"world.json", "totalGameTime", 0.0}, Case{"world.json", "minBeeSpawnCount", "three"},
        Case{"game.json", "targetFrameRate", "NinetyFramesPerSecond"},
        Case{"input.json", "flickBehaviourFlags", nlohmann::ordered_json::array({"FireSometimes"})},
        Case{"input.json", "tapCheckLayerMask", nlohmann::ordered_json::array({"Bee", "Wasp"})},
        Case{"physics.json", "layers", nlohmann::ordered_json::object({{"Bee", 40}})},
        Case{"physics.json", "ignoreCollisions",
             nlohmann::ordered_json::array({nlohmann::ordered_json::array({"Bee", "Wasp"})})},
        Case{"sounds.json", "soundEffects",
             nlohmann::ordered_json::object({{"Coin", {{"clip", "NoSuchClip"}, {"group", "Effects"}}}})},
        Case{"sounds.json", "mixer", "data/no-such-mixer.json"}}) {
    // Adds the key to each failure message, which would otherwise not tell which case of the loop
    // it came from.
    SCOPED_TRACE(c.key);
    // Fresh data for each case. Without it the zero totalGameTime of the first case would still be
    // in world.json during the second, and the build could stop at the wrong key.
    std::filesystem::copy(source / "data", assets / "data",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const auto path = assets / "data" / c.file;
    // The ordered type keeps the file's keys in their order when it is written back.
    auto json = nlohmann::ordered_json::parse(std::ifstream(path));
    json[c.key] = c.value;
    // The temporary stream closes at the end of the statement, so the build below reads the
    // complete file.
    std::ofstream(path) << json.dump(2);

    engine::Engine engine;
    // The active scene starts out empty, so that the build can be called by hand inside the try
    // block.
    engine.Scenes().Register("Empty", {nullptr, nullptr});
    engine.Scenes().ActivateNow("Empty");
    engine::AssetPaths::SetRoot(assets);
    try {
      app::BuildGameScene(engine.Scenes().ActiveScene());
      // Reached only when nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "the build went on";
    } catch (const engine::DesignerDataError& error) {
      // The message must hold both names, such as "world.json" and "totalGameTime", so a designer
      // can find the entry to correct.
      EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.key), std::string::npos) << error.what();
    }
    // Later cases and tests in this process read through the same root, so it goes back to the
    // real assets.
    engine::AssetPaths::SetRoot(source);
  }
}

}  // namespace
