#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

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

  // A copy of the assets for a returning player's game in a debug build: no age gate
  // and no tutorial before the garden.
  fs::path CopyOfReturningPlayersAssets() const {
    const fs::path assets = CopyOfAssets();
    Replace(assets / "scenes/Game.json", "\"_buildType\": \"PublishBuild\"", "\"_buildType\": \"DebugBuild\"");
    Replace(assets / "prefabs/UI Tutorial.json", "\"type\": \"UITutorial\",",
            "\"type\": \"UITutorial\", \"_tutorialEnabled\": false,");
    return assets;
  }

  // ---- a run that waits for the test ----
  // The script dumps the state into a named pipe at a frame, and writing into a pipe
  // waits for its reader: the program stands still at that frame until the test reads.

  std::string MakePipe(const std::string& name) const {
    const std::string path = Path(name);
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    return path;
  }

  void StartInBackground(const std::string& arguments) {
    _run = std::async(std::launch::async, [this, arguments] { return Run(arguments); });
  }

  // Waits for the program to reach the pipe's frame and returns the state it wrote
  // there; a discarded value when the program ended first or took minutes.
  Json ReadPipe(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Json(Json::value_t::discarded);
    std::string text;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < giveUp) {
      pollfd waiting{fd, POLLIN, 0};
      // Until a writer comes, a pipe opened this way reads as empty, not as ended.
      if (::poll(&waiting, 1, 200) == 0) {
        if (_run.wait_for(std::chrono::seconds(0)) == std::future_status::ready) break;
        continue;
      }
      char buffer[4096];
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got > 0) text.append(buffer, static_cast<size_t>(got));
      ended = got == 0 && !text.empty();
    }
    ::close(fd);
    return ended ? Json::parse(text, nullptr, false) : Json(Json::value_t::discarded);
  }

  app_test::RunResult FinishRun() { return _run.get(); }

  static const Json* FindObject(const Json& snapshot, const std::string& path) {
    for (const Json& object : snapshot["scene"])
      if (object["path"] == path) return &object;
    return nullptr;
  }
  static int CountObjects(const Json& snapshot, const std::string& path) {
    int count = 0;
    for (const Json& object : snapshot["scene"]) count += object["path"] == path ? 1 : 0;
    return count;
  }

  std::future<app_test::RunResult> _run;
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
  const fs::path assets = CopyOfReturningPlayersAssets();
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

// A designer edits a screen's file while the game runs, with the player on that screen,
// and presses F5: an edit is seen on the screen the player is back on; a broken file
// is refused with its place named, and the running interface stays. Either way the
// player leaves the shop and plays a game in the interface that is there.
TEST_F(SceneReloadRunTest, F5ReadsAScreensFileAgainOrKeepsTheRunningInterface) {
  const std::string title = "UI Controller/UI Canvas/UI Shop/Content/Panel/Header/Shop Title";
  struct Case {
    const char* what;
    std::string from, edit;  // `from` in the shop's file becomes `edit`
    const char* titleAfter;
    bool reloaded;
    const char* problem = "";
  };
  std::string deep;
  for (int level = 0; level < 20000; ++level) deep += R"({"name": "Deeper", "children": [)";
  for (int level = 0; level < 20000; ++level) deep += "]}";
  const Case cases[] = {
      {"an edit", R"("_text": "Shop")", R"("_text": "Basket Shop")", "Basket Shop", true},
      {"a misspelt field", R"("_text": "Shop")", R"("_txet": "Basket Shop")", "Shop", false},
      // The reader of the file used to recurse into each level and ran out of stack.
      {"objects nested 20,000 deep", R"("name": "Shop Title",)", R"("name": "Shop Title", "children": [)" + deep + "],",
       "Shop", false, "lists and objects are nested more than 256 levels deep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(_dir);
    fs::create_directories(_dir);
    const fs::path assets = CopyOfReturningPlayersAssets();
    const std::string reached = MakePipe("reached");
    const std::string held = MakePipe("held");
    const fs::path script = _dir / "script.json";
    std::ofstream(script) << R"([{"frame": 20, "click": "Shop Button"},
      {"frame": 40, "dump": ")"
                          << reached << R"("},
      {"frame": 41, "dump": ")"
                          << held << R"("},
      {"frame": 42, "key": "f5"},
      {"frame": 60, "dump": ")"
                          << Path("after.json") << R"("},
      {"frame": 61, "click": "Shop Back Button"},
      {"frame": 90, "click": "Play Button"},
      {"frame": 700, "dump": ")"
                          << Path("playing.json") << R"("}])";
    StartInBackground("--headless --scene Game --seed 3 --frames 710 --assets " + assets.string() + " --data-dir " +
                      Path("data") + " --script " + script.string());

    const Json before = ReadPipe(reached);
    // The program waits at frame 41 while the designer saves the file.
    Replace(assets / "prefabs/UI Shop.json", c.from, c.edit);
    const Json holding = ReadPipe(held);
    const app_test::RunResult run = FinishRun();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_FALSE(before.is_discarded() || holding.is_discarded()) << run.output;
    EXPECT_EQ(before["activeUI"], "Shop");
    ASSERT_NE(FindObject(before, title), nullptr);
    EXPECT_EQ((*FindObject(before, title))["text"], "Shop");

    const Json after = ReadJson("after.json");
    const Json playing = ReadJson("playing.json");
    ASSERT_FALSE(after.is_discarded() || playing.is_discarded()) << run.output;
    EXPECT_EQ(after["timeSinceSceneLoad"].get<double>() < 0.5, c.reloaded) << run.output;
    EXPECT_EQ(after["activeUI"], "Shop") << "the player is on the shop as before";
    EXPECT_EQ(after["uiStack"], Json::parse(R"(["Display", "Shop"])"));
    EXPECT_EQ(CountObjects(after, "UI Controller"), 1) << "one interface, the one before gone";
    ASSERT_NE(FindObject(after, title), nullptr);
    EXPECT_EQ((*FindObject(after, title))["text"], c.titleAfter);
    EXPECT_EQ(after["coins"], before["coins"]);
    EXPECT_EQ(after["highScore"], before["highScore"]);
    if (!c.reloaded) {
      EXPECT_NE(run.output.find("prefabs/UI Shop.json"), std::string::npos) << run.output;
      EXPECT_NE(run.output.find(c.problem), std::string::npos) << run.output;
      EXPECT_NE(run.output.find("\"Game\" was not reloaded"), std::string::npos) << run.output;
    }

    EXPECT_EQ(playing["gameState"], "GamePlaying") << run.output;
    EXPECT_GT(playing["score"].get<int>(), 0) << "a game is played in the interface that is there";
  }
}

// The loading scene read again keeps the one debug object of the run, with its overlay,
// and still hands over to "Game".
TEST_F(SceneReloadRunTest, F5InTheLoadingSceneKeepsOneDebugObject) {
  const fs::path script = _dir / "script.json";
  std::ofstream(script) << R"([{"frame": 10, "key": "f5"},
    {"frame": 40, "dump": ")"
                        << Path("loading.json") << R"("},
    {"frame": 400, "dump": ")"
                        << Path("game.json") << R"("}])";
  const app_test::RunResult run = Run("--headless --scene Loading --debug-overlay --seed 3 --frames 410 --data-dir " +
                                      Path("data") + " --script " + script.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const Json loading = ReadJson("loading.json");
  const Json game = ReadJson("game.json");
  ASSERT_FALSE(loading.is_discarded() || game.is_discarded()) << run.output;
  EXPECT_EQ(loading["activeScene"], "Loading");
  EXPECT_LT(loading["timeSinceSceneLoad"].get<double>(), 0.6) << "loaded again at frame 10";
  const Json* logo = FindObject(loading, "Canvas/Logo");
  ASSERT_NE(logo, nullptr);
  const double alpha = (*logo)["color"][3].get<double>();
  EXPECT_TRUE(alpha > 0.0 && alpha < 1.0) << "the new logo fades in, half a second into its 1.1 s: " << alpha;
  EXPECT_EQ(game["activeScene"], "Game");
  EXPECT_NEAR(game["timeSinceSceneLoad"].get<double>(), (400 - 249) / 60.0, 0.05)
      << "the load under way went on: \"Game\" came in frame 249, as without the reload";
  for (const Json* snapshot : {&loading, &game}) {
    EXPECT_EQ(CountObjects(*snapshot, "Debug"), 1);
    EXPECT_EQ(CountObjects(*snapshot, "Debug/Debug Overlay"), 1);
    ASSERT_NE(FindObject(*snapshot, "Debug/Debug Overlay"), nullptr);
    EXPECT_TRUE((*FindObject(*snapshot, "Debug/Debug Overlay"))["active"].get<bool>()) << "shown as asked";
  }
}

}  // namespace
