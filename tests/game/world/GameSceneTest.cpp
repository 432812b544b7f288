/*
 * Loads the shipped game scene and checks it as a whole: controllers, pools, physics layers and
 * one game from start to game over. The fixture's tests run on the engine it has already built and
 * move time on with Step. The data test instead copies the assets to a scratch folder, spoils one
 * value at a time and loads the copy in an engine of its own. There a load must fail with a
 * message naming the file and the place, and the asset root must return to the source after each
 * case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/GameScene.h"
#include "game/input/InputController.h"
#include "game/pool/PoolController.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIController.h"
#include "game/world/Acorn.h"
#include "game/world/Bee.h"
#include "game/world/GameController.h"
#include "game/world/Hive.h"
#include "game/world/WorldController.h"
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
#include "support/GameSceneFixture.h"
#include "support/ScratchFolder.h"

using game::WorldController;
using State = WorldController::GameStateType;

namespace {

// The real "Game" scene, built from the designer data the game ships with.
class GameSceneTest : public testing_support::GameSceneFixture {
 protected:
  GameSceneTest() : GameSceneFixture(7) {}

  // Bees can sit in the active scene or in the persistent one, so both are searched. The list is
  // cleared in between so that the first scene's bees cannot be counted twice. Pooled bees at rest
  // do not count: the first test expects 0 although the pools are filled.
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
  // Controllers that are dereferenced further down are asserted, so a missing one ends the test
  // instead of crashing it.
  EXPECT_NE(game::SaveGameController::Instance(), nullptr);
  ASSERT_NE(game::UIController::Instance(), nullptr);
  EXPECT_NE(game::GameController::Instance(), nullptr);
  EXPECT_NE(game::InputController::Instance(), nullptr);
  ASSERT_NE(game::PoolController::Instance(), nullptr);
  ASSERT_NE(WorldController::Instance(), nullptr);
  EXPECT_EQ(game::UIController::Instance()->ActiveUI(), game::UIController::UIType::MainMenu)
      << "the first screen is up";
  EXPECT_EQ(WorldController::Instance()->Hives().size(), 3u);
  EXPECT_EQ(WorldController::Instance()->Acorns().size(), 2u);
  EXPECT_NE(WorldController::Instance()->PoolWorldUIContainerRectTransform(), nullptr);
  for (auto type : {game::PoolController::PoolType::BeeSmall, game::PoolController::PoolType::BeeMedium,
                    game::PoolController::PoolType::BeeLarge, game::PoolController::PoolType::BeeBomb})
    EXPECT_GT(game::PoolController::Instance()->FindPool(type)->PooledGameObjectList.size(), 0u);
  EXPECT_EQ(ActiveBees(), 0);
}

TEST_F(GameSceneTest, BeesAndBombsAreOnTheBeeLayerWhichNeverPairsWithItself) {
  const int bee = engine::LayerMask::NameToLayer("Bee");
  const int hive = engine::LayerMask::NameToLayer("Hive");
  const int acorn = engine::LayerMask::NameToLayer("Acorn");
  // A negative index means the name is not a layer, and the checks below would then be
  // meaningless.
  ASSERT_GE(bee, 0);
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
  engine::GameObject* first = pools->GetPooledObject(game::PoolController::PoolType::BeeMedium);
  engine::GameObject* second = pools->GetPooledObject(game::PoolController::PoolType::BeeBomb);
  for (engine::GameObject* b : {first, second}) {
    // Both are placed before they are activated, so neither is live at its old position.
    b->GetTransform()->SetPosition({0.0f, -40.0f, 0.0f});  // far from the garden's hives and acorns
    b->SetActive(true);
  }
  // Other objects of the scene may already be touching, so the test compares the count before and
  // after instead of expecting 0.
  const int contactsBefore = Engine().Module<engine::PhysicsWorld>().ContactCount();
  Step();
  EXPECT_EQ(Engine().Module<engine::PhysicsWorld>().ContactCount(), contactsBefore);
  // The ignored pair only suppresses contacts. A query filters by its layer mask, so it still
  // returns both bees.
  EXPECT_EQ(engine::Physics2D::OverlapCircleAll({0.0f, -40.0f}, 0.5f, engine::LayerMask::GetMask({"Bee"})).size(), 2u);
}

TEST_F(GameSceneTest, AGameRunsFromTheStartCountdownToTheGameOverCountdown) {
  auto* ui = game::UIController::Instance();
  auto* world = WorldController::Instance();
  ui->PushUI(game::UIController::UIType::Game);
  world->StartGame();
  Step(6 * 60);  // the three-second countdown, then three seconds of play
  EXPECT_EQ(world->CurrentGameState(), State::GamePlaying);
  EXPECT_GT(ActiveBees(), 0);
  // Three seconds of play give 3 points, or 2 if the last full second has not quite passed when
  // the frames run out.
  const int score = game::GameController::Instance()->Score();
  EXPECT_GE(score, 2) << "a point a second";
  EXPECT_LE(score, 3);

  // The garden's timer runs out: the game-over countdown, then the game-over state.
  world->AddGameTime(-world->GameTimer());
  // Adding the negative of the remaining time brings the timer to exactly 0, and a single frame is
  // enough for the state to change.
  Step();
  EXPECT_EQ(world->CurrentGameState(), State::GameOverAnimation);
  Step(3 * 60);
  EXPECT_EQ(world->CurrentGameState(), State::GameOver);

  world->ClearGame();
  EXPECT_EQ(ActiveBees(), 0) << "the main menu clears the garden";
}

// A designer's mistake in the shipped files refuses the scene with the file, the place
// and the problem.
TEST(GameSceneDataTest, AnUnusableValueNamesItsFileAndPlace) {
  using Json = nlohmann::ordered_json;
  // Remembered before the root is moved, both as the source of the copies and as the value to
  // restore.
  const std::filesystem::path source = engine::AssetPaths::Root();
  const std::filesystem::path assets = testing_support::ScratchFolder("honeyflick-bad-data") / "assets";
  // Runs before every case and overwrites the file the previous case spoiled, so each load meets
  // one bad value only. Of the sprites only the manifest is copied.
  auto copyAssets = [&] {
    std::filesystem::create_directories(assets);
    for (const char* folder : {"data", "scenes", "prefabs", "fonts"})
      std::filesystem::copy(
          source / folder, assets / folder,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(assets / "sprites");
    std::filesystem::copy_file(source / "sprites" / "manifest.json", assets / "sprites" / "manifest.json",
                               std::filesystem::copy_options::overwrite_existing);
  };
  // Sets a field of the scene's first component of that type; its place in the file.
  auto setField = [](Json& scene, const std::string& type, const std::string& field, Json value) -> std::string {
    // Depth first, an object's own components before its children. The Json is passed by
    // reference, so the edit lands in the caller's scene. The result is a path such as
    // "/children/2/components/1/_totalGameTime", or an empty string when nothing matched. It is a
    // std::function because a lambda held in an auto variable cannot name itself.
    std::function<std::string(Json&, const std::string&)> visit = [&](Json& object, const std::string& at) {
      if (object.contains("components"))
        for (size_t i = 0; i < object["components"].size(); ++i)
          if (object["components"][i]["type"] == type) {
            object["components"][i][field] = value;
            return at + "/components/" + std::to_string(i) + "/" + field;
          }
      if (object.contains("children"))
        for (size_t i = 0; i < object["children"].size(); ++i) {
          const std::string found = visit(object["children"][i], at + "/children/" + std::to_string(i));
          if (!found.empty()) return found;
        }
      return std::string();
    };
    return visit(scene, "");
  };
  struct Case {
    const char* type;
    const char* field;
    Json value;
    const char* problem;
  };
  // One case for each kind of mistake: a number outside its range, a wrong type, an unknown enum
  // name, an unknown flag in a list and an unknown layer in a mask.
  for (const Case& c :
       {Case{"WorldController", "_totalGameTime", 0.0, "out of range"},
        Case{"WorldController", "_minBeeSpawnCount", "three", "should be a whole number"},
        Case{"GameController", "_targetFrameRate", "NinetyFramesPerSecond",
             "\"NinetyFramesPerSecond\" is not one of Uncapped, ThirtyFramesPerSecond, SixtyFramesPerSecond"},
        Case{"InputController", "_flickBehaviourFlags", Json::array({"FireSometimes"}),
             "\"FireSometimes\" is not one of None, FireWhenThresholdExceeded, FireWhenFingerIsReleased"},
        Case{"InputController", "_tapCheckLayerMask", Json::array({"Bee", "Wasp"}),
             "\"Wasp\" is not a physics layer"}}) {
    SCOPED_TRACE(c.field);
    copyAssets();
    const auto path = assets / "scenes" / "Game.json";
    Json scene = Json::parse(std::ifstream(path));
    const std::string place = setField(scene, c.type, c.field, c.value);
    // With no match the scene would be written back unspoiled and the case would test nothing.
    ASSERT_FALSE(place.empty());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine reads it.
    std::ofstream(path) << scene.dump(2);

    engine::Engine engine;
    engine.Scenes().Register("Empty", {nullptr, nullptr});
    // An empty scene is made active first, so there is something to stay in when the game scene is
    // refused.
    engine.Scenes().ActivateNow("Empty");
    engine::AssetPaths::SetRoot(assets);
    engine.Scenes().Register("Game", {nullptr, app::BuildGameScene});
    EXPECT_FALSE(engine.Scenes().ActivateNow("Game"));
    const std::string& error = engine.Scenes().LastLoadError();
    // The place returned by setField must follow the file name directly, so the message leads to
    // the exact field.
    EXPECT_NE(error.find("scenes/Game.json: " + place), std::string::npos) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Empty") << "a half-built game never starts";
    // The root is static and outlives this engine. The next case and later tests need the shipped
    // assets again.
    engine::AssetPaths::SetRoot(source);
  }
  // The physics layers are a data table of their own.
  for (const auto& [key, value] :
       {std::pair<const char*, Json>{"layers", Json::object({{"Bee", 40}})},
        std::pair<const char*, Json>{"ignoreCollisions", Json::array({Json::array({"Bee", "Wasp"})})}}) {
    SCOPED_TRACE(key);
    // Also restores the Game.json left spoiled by the last scene case, so the physics table is the
    // only thing wrong here.
    copyAssets();
    const auto path = assets / "data" / "physics.json";
    Json physics = Json::parse(std::ifstream(path));
    // Replaces the whole entry, not one item in it: the first case leaves Bee, numbered 40, as the
    // only layer, while the second keeps the shipped layers and pairs Bee with an unknown name.
    physics[key] = value;
    std::ofstream(path) << physics.dump(2);
    engine::Engine engine;
    engine.Scenes().Register("Empty", {nullptr, nullptr});
    engine.Scenes().ActivateNow("Empty");
    engine::AssetPaths::SetRoot(assets);
    engine.Scenes().Register("Game", {nullptr, app::BuildGameScene});
    EXPECT_FALSE(engine.Scenes().ActivateNow("Game"));
    EXPECT_NE(engine.Scenes().LastLoadError().find("physics.json"), std::string::npos);
    // For this table the message has to name the file and the key, with no longer path checked.
    EXPECT_NE(engine.Scenes().LastLoadError().find(key), std::string::npos);
    engine::AssetPaths::SetRoot(source);
  }
}

}  // namespace
