#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "HoneyflickRun.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// F5 through the script's key event, in the real program: the scene is built again
// from its files, and the game plays on in the new one.
class SceneReloadRunTest : public app_test::HoneyflickRunTest {
 protected:
  Json ReadJson(const std::string& name) const {
    std::ifstream in(_dir / name);
    return Json::parse(in, nullptr, false);
  }
};

TEST_F(SceneReloadRunTest, F5RebuildsGameAndAGameIsPlayedInTheNewOne) {
  const fs::path script = _dir / "script.json";
  std::ofstream(script) << R"([{"frame": 30, "dump": ")" << Path("before.json") << R"("},
    {"frame": 30, "key": "f5"},
    {"frame": 40, "dump": ")"
                        << Path("after.json") << R"("},
    {"frame": 60, "click": "Play Button"},
    {"frame": 700, "dump": ")"
                        << Path("playing.json") << R"("}])";
  // A returning player's game in a debug build: no age gate and no tutorial before the garden.
  const fs::path assets = CopyOfAssets();
  Replace(assets / "scenes/Game.json", "\"_buildType\": \"PublishBuild\"", "\"_buildType\": \"DebugBuild\"");
  Replace(assets / "prefabs/UI Tutorial.json", "\"type\": \"UITutorial\",",
          "\"type\": \"UITutorial\", \"_tutorialEnabled\": false,");
  const app_test::RunResult run = Run("--headless --scene Game --seed 3 --frames 710 --assets " + assets.string() +
                                      " --data-dir " + Path("data") + " --script " + script.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const Json before = ReadJson("before.json");
  const Json after = ReadJson("after.json");
  const Json playing = ReadJson("playing.json");
  ASSERT_FALSE(before.is_discarded() || after.is_discarded() || playing.is_discarded()) << run.output;
  EXPECT_GT(before["timeSinceSceneLoad"].get<double>(), 0.4);
  EXPECT_EQ(after["activeScene"], "Game");
  EXPECT_LT(after["timeSinceSceneLoad"].get<double>(), 0.2) << "loaded again just after frame 30";
  EXPECT_EQ(playing["gameState"], "GamePlaying") << run.output;
  EXPECT_GT(playing["score"].get<int>(), 0) << "the score ticks in the reloaded garden";
  EXPECT_LT(playing["gameTimer"].get<double>(), 100.0) << "and the timer drains";
}

}  // namespace
