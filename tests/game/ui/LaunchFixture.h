#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "game/debug/DebugFile.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIController.h"
#include "game/world/GameController.h"
#include "game/world/WorldController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/InputModule.h"
#include "platform/services/Application.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"
#include "support/SoundPlays.h"

namespace ui_test {

// The game from launch: the real "Game" scene with the screens it ships with, a data
// folder of its own (which a test may fill with a save file first), a fixed seed, and a
// player's hands: clicks on named widgets, taps, the back key.
class LaunchFixture : public testing_support::EngineFixture {
 protected:
  using UIType = game::UIController::UIType;
  using Stack = std::vector<UIType>;

  void SetUp() override {
    EngineFixture::SetUp();
    engine::Random::InitState(11);
    _dataDir = testing_support::ScratchFolder("honeyflick-launch");
    engine::Application::SetPersistentDataPath(_dataDir.string());
    // The debug object the loading scene leaves behind keeps the log file.
    engine::GameObject* debug = engine::GameObject::Create("Debug");
    engine::GameObject::DontDestroyOnLoad(debug);
    debug->AddComponent<game::DebugFile>();
    BeforeLaunch(_dataDir);
    Engine().Module<engine::AudioSystem>().SetRecordingPlays(true);
    Engine().Scenes().Register("Game", {nullptr, GameScene()});
    Engine().Scenes().LoadScene("Game");
    Step(30);  // the first screen is up
    if (!NewPlayer()) Record().TutorialEnabled = false;
  }

  void TearDown() override {
    EngineFixture::TearDown();
    engine::Application::SetPersistentDataPath("");
    std::filesystem::remove_all(_dataDir);
  }

  // The scene as a returning player's debug build has it: the age gate takes its test
  // age range and the main menu comes first. Tests of the gate launch the shipped scene.
  virtual std::function<void(engine::Scene&)> GameScene() {
    return app::GameSceneAs(game::GameController::BuildType::DebugBuild);
  }

  // Runs before the scene is loaded, with the private data folder (a save file to load).
  virtual void BeforeLaunch(const std::filesystem::path& /*dataDir*/) {}
  // A player who has played before, with the tutorial switched off, unless a test says
  // otherwise.
  virtual bool NewPlayer() const { return false; }

  game::UIController& UI() { return *game::UIController::Instance(); }
  game::WorldController& World() { return *game::WorldController::Instance(); }
  game::GameController& Game() { return *game::GameController::Instance(); }
  game::SaveGameData& Record() { return game::SaveGameController::Instance()->GetSaveGameData(); }
  Stack UIStack() { return UI().UIStack(); }

  bool Click(const std::string& name) {
    const bool reached = engine::EventSystem::Current()->ClickObject(name);
    Step(20);
    return reached;
  }
  // A finger on the top-left corner of the screen, where no panel is.
  void TapCorner() {
    engine::EventSystem::Current()->ClickAt({6.0f, 6.0f});
    Step(20);
  }
  void BackKey() {
    auto& input = Engine().Module<engine::InputModule>();
    input.Push(engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyDown, engine::KeyCode::Escape));
    Step();
    input.Push(engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyUp, engine::KeyCode::Escape));
    Step(20);
  }
  int Clicks() {
    return testing_support::SoundPlays(Engine().Module<engine::AudioSystem>(),
                                       game::AudioController::SoundEffectType::ButtonClick);
  }
  // Plays from the menu's play button (or the replay button) through the start
  // countdown and `seconds` of play, then lets the timer run out and waits for the
  // game-over screen.
  void PlayUntilTheTimerRunsOut(const std::string& button, float seconds) {
    ASSERT_TRUE(Click(button)) << button;
    Step(static_cast<int>((3.0f + seconds) * 60.0f));
    World().AddGameTime(-World().GameTimer());
    Step(3 * 60);
    ASSERT_EQ(UI().ActiveUI(), UIType::GameOver);
  }
  // What the label of that name shows.
  static std::string Label(const std::string& name) {
    const engine::GameObject* object = engine::GameObject::Find(name);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "(no label \"" + name + "\")";
  }
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::ifstream in(_dataDir / "Debug.dat");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path _dataDir;
};

}  // namespace ui_test
