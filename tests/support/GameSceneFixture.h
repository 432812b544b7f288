#pragma once

#include <filesystem>
#include <string>

#include "app/GameScene.h"
#include "game/save/SaveGameController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/services/Application.h"
#include "support/EngineFixture.h"

namespace testing_support {

// The real "Game" scene, built from the designer data the game ships with, with a
// private data folder of its own for each test and a fixed random seed. The player has
// played before (the tutorial is switched off) unless the test asks for a new one.
class GameSceneFixture : public EngineFixture {
 protected:
  enum class Player { Returning, New };

  using BuildType = game::GameController::BuildType;

  // A debug build unless a test asks for another: its age gate takes the test age range,
  // so the game starts at once; a published build shows the gate to a fresh save.
  explicit GameSceneFixture(uint32_t seed, Player player = Player::Returning, BuildType build = BuildType::DebugBuild)
      : _seed(seed), _player(player), _build(build) {}

  void SetUp() override {
    EngineFixture::SetUp();
    engine::Random::InitState(_seed);
    // Saves go to the test's own empty data folder (tests/support/TestMain.cpp).
    // What the game plays is recorded, for tests to read back.
    Engine().Module<engine::AudioSystem>().SetRecordingPlays(true);
    Engine().Scenes().Register("Game", {nullptr, app::GameSceneAs(_build)});
    Engine().Scenes().LoadScene("Game");
    Step();
    if (_player == Player::Returning) game::SaveGameController::Instance()->GetSaveGameData().TutorialEnabled = false;
  }

  // The scene again in a fresh engine with another seed, the save of the run before gone:
  // for tests that play many games.
  void Restart(uint32_t seed) {
    TearDown();
    std::filesystem::remove_all(engine::Application::PersistentDataPath());
    std::filesystem::create_directories(engine::Application::PersistentDataPath());
    _seed = seed;
    SetUp();
  }

 private:
  uint32_t _seed;
  Player _player;
  BuildType _build;
};

}  // namespace testing_support
