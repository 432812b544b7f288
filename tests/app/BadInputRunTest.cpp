#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "HoneyflickRun.h"

namespace {

namespace fs = std::filesystem;

class BadInputRunTest : public app_test::HoneyflickRunTest {
 protected:
  // The data directory is the test's own folder, so what a run stores there stays with the test.
  std::string Headless(const std::string& arguments) const {
    return "--headless --data-dir " + _dir.string() + " " + arguments;
  }
};

// Odd command lines: each gives its exit code and a message a person can read, and
// nothing crashes or hangs.
TEST_F(BadInputRunTest, CommandLinesGetAClearAnswer) {
  fs::create_directories(_dir / "folder");
  const struct {
    std::string arguments;
    int exitCode;
    std::string message;
  } cases[] = {
      {"--frames 5 --fixed-dt 0", 2, "--fixed-dt: the frame time is a number of seconds from 0.0001 to 10"},
      {"--frames 5 --fixed-dt nan", 2, "not \"nan\""},
      {"--frames 5 --fixed-dt 1e9", 2, "not \"1e9\""},
      {"--frames 5 --fixed-dt -0.5", 2, "not \"-0.5\""},
      {"--frames -1", 2, "--frames: the number of frames is a whole number of at least 0"},
      {"--frames 5 --script " + Path("missing.json"), 1, "missing.json cannot be read: No such file or directory"},
      {"--frames 5 --script " + Path("folder"), 1, "is a folder, not a script file"},
      {"--frames 5 --script /dev/zero", 1, "is larger than 16 MB"},
      {"--frames 0 --scene Nowhere", 1, "There is no scene named 'Nowhere'"},
      // An empty value names nothing: refused as a wrong one, never taken as left out.
      {"--frames 3 --dump ''", 2, "--dump: an empty value names nothing"},
      {"--frames 3 --screenshot ''", 2, "--screenshot: an empty value names nothing"},
      {"--frames 3 --replay ''", 2, "--replay: an empty value names nothing"},
      {"--frames 3 --seed ''", 2, "--seed: an empty value names nothing"},
      {"--frames 3 --script ''", 2, "--script: an empty value names nothing"},
      {"--frames 3 --scene ''", 2, "--scene: an empty value names nothing"},
      {"--frames ''", 2, "--frames: an empty value names nothing"},
      {"--frames 3 --assets ''", 2, "--assets: an empty value names nothing"},
      {"--frames 3 --data-dir ''", 2, "--data-dir: an empty value names nothing"},
  };
  for (const auto& c : cases) {
    const app_test::RunResult run = Run(Headless(c.arguments));
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    EXPECT_EQ(run.output.find("179769313486"), std::string::npos) << "a number of 309 digits";
  }
}

// The spine's long frame: two seconds a frame still plays (and particles keep up).
TEST_F(BadInputRunTest, ATwoSecondFrameTimeStillRuns) {
  const app_test::RunResult run = Run(Headless("--scene Demo --frames 30 --fixed-dt 2 --dump " + Path("d.json")));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(_dir / "d.json");
  // 30 frames of 2 s make 60 s of game time. The snapshot shows that the long frames were counted
  // whole, not cut to a shorter step.
  EXPECT_NEAR(nlohmann::json::parse(in)["time"].get<double>(), 60.0, 1e-6);
}

// Outputs that cannot be written: the run says which and exits 1; one that ends
// before any frame still leaves its picture.
TEST_F(BadInputRunTest, AnOutputThatCannotBeWrittenFailsTheRun) {
  // /dev/full opens like a file but fails each write for lack of space, so it tests the write
  // itself; a path in a missing folder fails already at opening. /dev/null takes everything and
  // must count as a success.
  const struct {
    std::string arguments;
    int exitCode;
    std::string message;
  } cases[] = {
      {"--frames 3 --dump /dev/full", 1, "could not write the snapshot /dev/full"},
      {"--frames 3 --screenshot /dev/full", 1, "could not write the screenshot /dev/full"},
      {"--frames 3 --dump " + Path("no/such/folder/d.json"), 1, "could not write the snapshot"},
      {"--frames 3 --screenshot " + Path("no/such/folder/f.png"), 1, "could not write the screenshot"},
      {"--frames 0 --screenshot " + Path("first.png"), 0, ""},
      {"--frames 3 --dump /dev/null --screenshot /dev/null", 0, ""},
  };
  for (const auto& c : cases) {
    const app_test::RunResult run = Run(Headless(c.arguments));
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
    // For the two cases that succeed the message is empty, and find of an empty string returns 0,
    // so this check passes and the exit code decides.
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
  }
  EXPECT_GT(fs::file_size(_dir / "first.png"), 0u) << "--frames 0 pictures the scene as loaded";
  // Writes a script that asks for a snapshot on frame 2 into a folder that does not exist. The
  // stream is a temporary, so the file is flushed and closed before the run reads it.
  std::ofstream(_dir / "script.json") << R"([{"frame":2,"dump":")" << Path("gone/s.json") << R"("}])";
  const app_test::RunResult scripted = Run(Headless("--frames 3 --script " + Path("script.json")));
  EXPECT_EQ(scripted.exitCode, 1);
  EXPECT_NE(scripted.output.find("could not write the snapshot " + Path("gone/s.json")), std::string::npos);
}

// SIGTERM, SIGINT and SIGHUP stop a headless run between frames; it still writes its dump.
TEST_F(BadInputRunTest, SignalsStopAHeadlessRunCleanly) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const fs::path dump = _dir / ("signal-" + std::to_string(signal) + ".json");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string dataDir = _dir.string(), dumpPath = dump.string();
      ::execl(HF_HONEYFLICK_EXE, HF_HONEYFLICK_EXE, "--headless", "--scene", "Game", "--frames", "100000000",
              "--data-dir", dataDir.c_str(), "--dump", dumpPath.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ::kill(child, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself, without writing its dump";
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    std::ifstream in(dump);
    const auto snapshot = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(snapshot.is_discarded()) << "signal " << signal;
    EXPECT_EQ(snapshot["activeScene"], "Game");
  }
}

// A file-size limit (ulimit -f) makes a save fail as a failed write: the system's reason
// is logged, the old save stays as it was and the run plays on, where the system used to
// end the game (SIGXFSZ) in the middle of the write.
TEST_F(BadInputRunTest, AFileSizeLimitMakesAFailedSaveNotAKilledGame) {
  ASSERT_EQ(Run(Headless("--scene Game --frames 3")).exitCode, 0);
  const fs::path save = _dir / "GameData.dat";
  ASSERT_TRUE(fs::exists(save));
  const auto bytes = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string before = bytes(save);
  // The main menu saves as it opens (the count of games played).
  std::ofstream(_dir / "play.json") << R"([{"frame": 200, "click": "Play Button"}])";
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_FSIZE, &none);
    ::dup2(output[1], STDOUT_FILENO);
    ::dup2(output[1], STDERR_FILENO);
    ::close(output[0]);
    const std::string dataDir = _dir.string(), script = (_dir / "play.json").string();
    ::execl(HF_HONEYFLICK_EXE, HF_HONEYFLICK_EXE, "--headless", "--scene", "Game", "--build-type", "DebugBuild",
            "--frames", "300", "--data-dir", dataDir.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(output[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<size_t>(got));
  ::close(output[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n" << said;
  EXPECT_EQ(WEXITSTATUS(status), 0) << said;
  EXPECT_NE(said.find("GameData.dat.tmp\": File too large"), std::string::npos) << said;
  EXPECT_NE(said.find("the last save stays as it was"), std::string::npos) << said;
  EXPECT_EQ(bytes(save), before);
  EXPECT_FALSE(fs::exists(_dir / "GameData.dat.tmp")) << "the cut-off copy is gone";
}

// Designer mistakes stop the game with the file and the place, exit code 1, no abort,
// whether the game starts in the scene or the loading scene hands over to it. Each case
// sets one value (a JSON pointer into the file) in a copy of the shipped files.
TEST_F(BadInputRunTest, DesignerMistakesAreReportedAndExitOne) {
  const fs::path assets = CopyOfAssets();
  const struct {
    std::string file, pointer, value, message;
    bool loadingOnly = false;
  } cases[] = {
      {"scenes/Game.json", "/children/0/components/0/_orthographicSize", "0",
       "scenes/Game.json: /children/0/components/0/_orthographicSize: the value 0 is out of range"},
      {"scenes/Game.json", "/children/0/components/0/_orthographicSize", "-3", "the value -3 is out of range"},
      // A camera a pixel of art fills the screen with, or one a hundred gardens tall.
      {"scenes/Game.json", "/children/0/components/0/_orthographicSize", "0.0001",
       "the value 0.0001 is out of range: it must be from 0.05 to 500"},
      {"scenes/Game.json", "/children/0/components/0/_orthographicSize", "100000", "the value 100000 is out of range"},
      {"scenes/Game.json", "/children/0/components/0/_orthographicSize", "\"x\"", "should be a number, not \"x\""},
      {"scenes/Game.json", "/children/0/components/0/_orthographicSise", "5", "unknown field \"_orthographicSise\""},
      {"scenes/Game.json", "/children/9/components/0/_maxBeeSpawnCount", "4294967298",
       "_maxBeeSpawnCount: the number 4294967298 is too large for this field"},
      {"scenes/Game.json", "/children/8/children/9/children/0/children/1/components/0/_color", "\"#-1-1-1\"",
       "_color: should be a colour"},
      {"prefabs/Hive.json", "/components/3/_maxHP", "-3", "prefabs/Hive.json: /components/3/_maxHP: the value -3"},
      {"scenes/Game.json", "/children/6/components/0/_poolDictionary/BeeSmall/Amount", "1000000",
       "/_poolDictionary/BeeSmall/Amount: the value 1000000 is out of range: it must be from 0 to 1000"},
      {"scenes/Game.json", "/children/6/components/0/_poolDictionary/BeeSmall/Amount", "2147483648",
       "the number 2147483648 is too large for this field"},
      {"scenes/Game.json", "/children/6/components/0/_poolDictionary/BeeSmall/Amount", "-1",
       "the value -1 is out of range"},
      {"prefabs/BeeSmall.json", "/components/0/_radius", "-0.35", "_radius: the value -0.35 is out of range"},
      {"prefabs/AcornHitEffect.json", "/components/0/_maxParticles", "2000000000",
       "_maxParticles: the value 2000000000 is out of range"},
      {"prefabs/AcornHitEffect.json", "/components/0/_startLifetime", "-0.7",
       "_startLifetime: the value -0.7 is out of range"},
      {"scenes/Loading.json", "/children/0/components/0/_maxMessages", "0",
       "scenes/Loading.json: /children/0/components/0/_maxMessages: the value 0 is out of range", true},
  };
  for (const auto& c : cases) {
    const fs::path file = assets / c.file;
    std::ifstream in(file);
    const nlohmann::ordered_json original = nlohmann::ordered_json::parse(in);
    in.close();
    nlohmann::ordered_json broken = original;
    broken[nlohmann::ordered_json::json_pointer(c.pointer)] = nlohmann::ordered_json::parse(c.value);
    std::ofstream(file, std::ios::trunc) << broken.dump(2);
    for (const char* scene : {"Game", "Loading"}) {
      if (c.loadingOnly && std::string(scene) == "Game") continue;
      const app_test::RunResult run =
          Run(Headless("--frames 400 --scene " + std::string(scene) + " --assets " + assets.string()));
      EXPECT_EQ(run.exitCode, 1) << c.pointer << " = " << c.value << " " << scene << "\n" << run.output;
      EXPECT_NE(run.output.find(c.file + ": "), std::string::npos) << run.output;
      EXPECT_NE(run.output.find(c.message), std::string::npos) << c.pointer << " = " << c.value << "\n" << run.output;
      EXPECT_EQ(run.output.find("terminate called"), std::string::npos) << run.output;
    }
    std::ofstream(file, std::ios::trunc) << original.dump(2);
  }
}

// A camera zoomed far in draws only the picture's worth: no crash, a real picture.
TEST_F(BadInputRunTest, ACameraZoomedFarInStillDraws) {
  const fs::path assets = CopyOfAssets();
  Replace(assets / "scenes/Game.json", "{\"type\": \"Camera\", ",
          "{\"type\": \"Camera\", \"_orthographicSize\": 0.05, ");
  const app_test::RunResult run =
      Run(Headless("--scene Game --frames 3 --assets " + assets.string() + " --screenshot " + Path("zoom.png")));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_GT(fs::file_size(_dir / "zoom.png"), 0u);
}

// A broken picture in the default start is named on the console.
TEST_F(BadInputRunTest, ABrokenBackgroundIsNamedOnTheConsole) {
  const fs::path assets = CopyOfAssets();
  std::ofstream(assets / "sprites/garden/background.svg", std::ios::trunc) << "<svg this is not";
  const app_test::RunResult run = Run(Headless("--frames 30 --assets " + assets.string()));
  EXPECT_NE(run.output.find("garden/background.svg"), std::string::npos) << run.output;
}

// The store-link tool rewrites the scene file of "Game" through the atomic helper: a write cut short
// (a file-size limit, a full disk) leaves the old file whole, and the game still starts.
TEST_F(BadInputRunTest, AFailedStoreLinkRewriteKeepsGameDataWhole) {
  const fs::path assets = CopyOfAssets();
  const std::string before = [&] {
    std::ifstream in(assets / "scenes/Game.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }();
  // The second argument goes in front of the command in the shell. There ulimit -f 1 caps the
  // files it writes at one block, so writing a scene file larger than that fails part way.
  const app_test::RunResult cut = Run("validate-store-links --assets " + assets.string(), "ulimit -f 1; ");
  EXPECT_NE(cut.exitCode, 0) << cut.output;
  std::ifstream in(assets / "scenes/Game.json");
  std::stringstream after;
  after << in.rdbuf();
  EXPECT_EQ(after.str(), before);
  EXPECT_EQ(Run(Headless("--scene Game --frames 2 --assets " + assets.string())).exitCode, 0);
  // --assets may also follow the tool's name.
  const app_test::RunResult named = Run("validate-store-links --test-android --assets " + assets.string());
  EXPECT_EQ(named.output.find("not expected"), std::string::npos) << named.output;
}

}  // namespace

namespace {

// The designer tool checks every shipped file, and in a broken copy lists each problem.
TEST_F(BadInputRunTest, ValidateDataListsEveryProblemOfEveryFile) {
  const app_test::RunResult shipped = Run("validate-data");
  EXPECT_EQ(shipped.exitCode, 0) << shipped.output;
  // The space in front matters: without it, a count such as 10 problems would match too.
  EXPECT_NE(shipped.output.find(" 0 problems"), std::string::npos) << shipped.output;
  EXPECT_NE(shipped.output.find(" sprite files checked, 0 broken"), std::string::npos) << shipped.output;

  const fs::path assets = CopyOfAssets();
  // Three files get one mistake each, and a single run has to name them all, so the tool must go
  // on after the first.
  Replace(assets / "scenes/Game.json", "{\"type\": \"Camera\", ", "{\"type\": \"Camera\", \"_orthographicSize\": -1, ");
  Replace(assets / "prefabs/Hive.json", "\"_minHP\": 2", "\"_minHP\": \"two\"");
  std::ofstream(assets / "sprites/garden/fence.svg") << "<svg";
  const app_test::RunResult broken = Run("validate-data --assets " + assets.string());
  EXPECT_EQ(broken.exitCode, 1) << broken.output;
  EXPECT_NE(broken.output.find("scenes/Game.json: /children/0/components/0/_orthographicSize: the value -1"),
            std::string::npos)
      << broken.output;
  EXPECT_NE(broken.output.find("prefabs/Hive.json: /components/3/_minHP: should be a whole number"), std::string::npos)
      << broken.output;
  EXPECT_NE(broken.output.find("Sprite file \"assets/sprites/garden/fence.svg\" cannot be used"), std::string::npos)
      << broken.output;
  EXPECT_NE(broken.output.find(" sprite files checked, 1 broken"), std::string::npos) << broken.output;
}

}  // namespace
