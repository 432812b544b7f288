#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/SceneReload.h"

#include "game/pool/PoolController.h"
#include "game/ui/UIController.h"
#include "game/world/Bee.h"
#include "game/world/GameController.h"
#include "game/world/Hive.h"
#include "game/world/UIViewCoin.h"
#include "game/world/WorldController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/services/Application.h"
#include "platform/services/AssetPaths.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/GameSceneFixture.h"

using game::WorldController;
using State = WorldController::GameStateType;

namespace {

// "Game" loaded again over itself, as the reload key does: the controllers of the first
// load survive and must carry on with the objects of the new one.
class SceneReloadTest : public testing_support::GameSceneFixture {
 protected:
  SceneReloadTest() : GameSceneFixture(11) {}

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
    EXPECT_GE(static_cast<int>(pool->PooledGameObjectList.size()), pool->Amount) << "topped up again";
    for (const auto& pooled : pool->PooledGameObjectList) EXPECT_TRUE(pooled) << "no copy lost with the old garden";
  }

  game::UIController::Instance()->PushUI(game::UIController::UIType::Game);
  world->StartGame();
  Step(60 * 6);  // the start resets the garden: every hive and the timer bar
  EXPECT_EQ(world->CurrentGameState(), State::GamePlaying);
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

// The interface is read again with the scene: the screen controller of the new copy
// takes over, the one before leaves with its screens, and the player is back on the
// screen they were on when it is one of the main menu's, else on the main menu. The
// controllers that stay work with the new interface's objects.
TEST_F(SceneReloadTest, TheNewInterfaceTakesOverWhereThePlayerWas) {
  using UIType = game::UIController::UIType;
  struct Case {
    const char* where;
    std::function<void()> goThere;
    UIType landsOn;
  };
  const auto open = [](void (game::UIController::*display)()) {
    return [display] { (game::UIController::Instance()->*display)(); };
  };
  const Case cases[] = {
      {"the main menu", [] {}, UIType::MainMenu},
      {"the options", open(&game::UIController::DisplayUIOptions), UIType::Options},
      {"the credits", open(&game::UIController::DisplayUICredits), UIType::Credits},
      {"the shop", open(&game::UIController::DisplayUIShop), UIType::Shop},
      {"a game", [this] { PlayUntilBeesFly(); }, UIType::MainMenu},
      {"a paused game",
       [this] {
         PlayUntilBeesFly();
         game::UIController::Instance()->DisplayUIPause();
       },
       UIType::MainMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Restart(11);
    game::GameController::Instance()->AddCoin(7, 0.0f);
    c.goThere();
    Step(30);
    const engine::Ref<game::UIController> before(game::UIController::Instance());
    const int coins = game::GameController::Instance()->Coin();
    Reload();
    Step(30);

    game::UIController* ui = game::UIController::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui, before.Get());
    EXPECT_FALSE(before) << "the interface before left with its screens";
    EXPECT_EQ(engine::GameObject::Find("UI Controller"), ui->GetGameObject()) << "and only the new one is there";
    EXPECT_EQ(ui->ActiveUI(), c.landsOn);
    EXPECT_EQ(ui->UIStack(), (std::vector<UIType>{UIType::Display, c.landsOn}));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "a pause is over with its game";

    // The coin display the game controller tells is the new interface's, showing the bank.
    game::GameController* game = game::GameController::Instance();
    EXPECT_EQ(game->Coin(), coins) << "the save is untouched";
    ASSERT_NE(game->GetUIViewCoin(), nullptr);
    EXPECT_EQ(game->GetUIViewCoin()->GetGameObject()->GetTransform()->Root(), ui->GetGameObject()->GetTransform());
    game->AddCoin(5, 0.0f);
    Step();
    const engine::Text* coinText = game->GetUIViewCoin()->GetComponent<engine::Text>();
    ASSERT_NE(coinText, nullptr);
    EXPECT_EQ(coinText->GetText(), std::to_string(coins + 5));
  }
}

// F5 with the scene's file edited, then broken: an edit is taken, a refused file keeps
// the running scene. The designer files are a copy of the shipped ones, the rest of the
// assets are the shipped ones.
class SceneReloadFromFilesTest : public SceneReloadTest {
 protected:
  void SetUp() override {
    SceneReloadTest::SetUp();
    _shipped = engine::AssetPaths::Root();
    _copy = std::filesystem::path(engine::Application::PersistentDataPath()) / "assets";
    std::filesystem::create_directories(_copy);
    for (const auto& entry : std::filesystem::directory_iterator(_shipped)) {
      const std::string name = entry.path().filename().string();
      if (name == "scenes" || name == "prefabs")
        std::filesystem::copy(entry.path(), _copy / name, std::filesystem::copy_options::recursive);
      else
        std::filesystem::create_directory_symlink(entry.path(), _copy / name);
    }
    engine::AssetPaths::SetRoot(_copy);
  }
  void TearDown() override {
    engine::AssetPaths::SetRoot(_shipped);
    SceneReloadTest::TearDown();
  }

  void EditGameFile(const std::string& from, const std::string& to) {
    const std::filesystem::path file = _copy / "scenes/Game.json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    const size_t at = content.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    content.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << content;
  }

  std::filesystem::path _shipped;
  std::filesystem::path _copy;
};

TEST_F(SceneReloadFromFilesTest, AnEditIsTakenAndARefusedFileKeepsTheRunningScene) {
  EditGameFile("\"type\": \"WorldController\",", "\"type\": \"WorldController\", \"_totalGameTime\": 40,");
  ASSERT_TRUE(app::ReloadActiveScene());
  Step();
  EXPECT_EQ(WorldController::Instance()->TotalGameTime(), 40.0f) << "the survivor took the edited value";
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);

  EditGameFile("\"type\": \"Camera\",", "\"type\": \"Camera\", \"_orthographicSise\": 3,");
  EXPECT_FALSE(app::ReloadActiveScene());
  Step(3);
  EXPECT_EQ(engine::Camera::Main(), camera) << "the running scene stays";
  EXPECT_TRUE(Engine().Scenes().LastLoadError().empty()) << "nothing was asked to load";

  // The file deleted: refused as a broken one is, with the file named.
  std::filesystem::remove(_copy / "scenes/Game.json");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(app::ReloadActiveScene());
  const std::string console = testing::internal::GetCapturedStderr();
  EXPECT_NE(console.find("scenes/Game.json: the file is missing"), std::string::npos) << console;
  Step(3);
  EXPECT_EQ(engine::Camera::Main(), camera) << "the running scene stays";
  EXPECT_TRUE(Engine().Scenes().LastLoadError().empty()) << "nothing was asked to load";

  // The game still plays in the scene that stayed.
  PlayUntilBeesFly();
}

}  // namespace
