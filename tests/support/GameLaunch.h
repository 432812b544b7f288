#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/DesignerFiles.h"
#include "app/GameScene.h"
#include "game/audio/AudioController.h"
#include "game/debug/DebugFile.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/Application.h"
#include "platform/services/CalendarClock.h"
#include "platform/ui/EventSystem.h"
#include "support/ScratchFolder.h"

namespace testing_support {

// A calendar that always says the same day.
class FixedCalendarClock final : public engine::CalendarClock {
 public:
  explicit FixedCalendarClock(engine::CalendarDate today) : _today(today) {}
  engine::CalendarDate Today() const override { return _today; }

 private:
  engine::CalendarDate _today;
};

// Launches of the real "Game" scene in one data folder of the test's own, so a later
// launch finds what an earlier one saved: the game as a player starts it, again and
// again. Each launch is a fresh engine with the debug object's log file, a fixed seed,
// recorded sounds, and the first 30 frames run.
class GameLaunch : public ::testing::Test {
 protected:
  using UIType = game::UIController::UIType;
  using BuildType = game::GameController::BuildType;
  using SceneBuilder = std::function<void(engine::Scene&)>;

  void SetUp() override {
    _dataDir = testing_support::ScratchFolder("honeyflick-launches");
    engine::Application::SetPersistentDataPath(_dataDir.string());
  }

  void TearDown() override {
    _engine.reset();
    engine::Application::SetPersistentDataPath("");
    std::filesystem::remove_all(_dataDir);
  }

  // The scene as shipped (a publish build: a new player meets the age gate).
  void Launch() { Launch(app::BuildGameScene); }
  void Launch(BuildType build) { Launch(app::GameSceneAs(build)); }
  void Launch(const SceneBuilder& builder) {
    _engine.reset();
    _engine = std::make_unique<engine::Engine>();
    engine::Random::InitState(11);
    engine::GameObject* debug = engine::GameObject::Create("Debug");
    engine::GameObject::DontDestroyOnLoad(debug);
    debug->AddComponent<game::DebugFile>();
    _engine->Module<engine::AudioSystem>().SetRecordingPlays(true);
    BeforeLoad();
    _engine->Scenes().Register("Game", {nullptr, builder});
    _engine->Scenes().LoadScene("Game");
    Step(30);
  }
  // Runs in each launch's new engine before the scene is loaded (a picture to draw into).
  virtual void BeforeLoad() {}
  // The shipped scene with a change to its designer file (read as JSON) first.
  static SceneBuilder EditedScene(std::function<void(engine::SceneJson&)> edit) {
    return [edit](engine::Scene&) {
      engine::SceneJson scene = engine::SceneFiles::ReadFile("scenes/Game.json");
      edit(scene);
      app::DesignerFiles().BuildScene(scene, "scenes/Game.json");
    };
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) _engine->Frame(1.0 / 60.0);
  }
  bool Click(const std::string& name) {
    const bool reached = engine::EventSystem::Current()->ClickObject(name);
    Step(20);
    return reached;
  }

  engine::Engine& Engine() { return *_engine; }
  game::UIController& UI() { return *game::UIController::Instance(); }
  game::SaveGameData& Record() { return game::SaveGameController::Instance()->GetSaveGameData(); }
  // What the save file holds now, read back as a later launch would.
  std::string SaveFileText() const;
  // The tracks of the music channel started since launch.
  std::vector<std::string> MusicPlayed() {
    std::vector<std::string> clips;
    for (const engine::AudioPlayRecord& play : _engine->Module<engine::AudioSystem>().RecordedPlays())
      if (!play.oneShot && play.group == "Music") clips.push_back(play.clip);
    return clips;
  }
  // An exposed mixer volume, in decibels.
  static float ChannelDecibels(const char* parameter) {
    float decibels = 1.0f;
    game::AudioController::Instance()->AudioMixer()->GetFloat(parameter, decibels);
    return decibels;
  }

  std::filesystem::path _dataDir;
  std::unique_ptr<engine::Engine> _engine;
};

inline std::string GameLaunch::SaveFileText() const {
  std::ifstream in(_dataDir / "GameData.dat");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testing_support
