/*
 * Runs the game with --replay and --record arguments and judges it by exit code, printed output
 * and the files it leaves. One run writes a real save, which is edited and packed into a
 * hand-built recording; later runs replay that recording. The state dumps of two replays must
 * match, and refused runs must leave the disk as it was. Files made through the fixture's _dir and
 * Path stay inside the test's folder.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "HoneyflickRun.h"
#include "platform/services/Base64.h"

namespace {

namespace fs = std::filesystem;

class ReplayRunTest : public app_test::HoneyflickRunTest {
 protected:
  // Reads bytes unchanged, so the save can be encoded and compared exactly. A file that cannot be
  // opened gives an empty string.
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // With exceptions turned off, a missing or broken file comes back as a discarded value, so
  // callers check is_discarded() before they use a field.
  static nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
  }

  // A save the game wrote, with its high score and the age range changed by hand afterwards.
  std::string EditedSave() {
    // Two frames are enough for the game to leave a GameData.dat whose text can be edited.
    EXPECT_EQ(Run("--headless --scene Game --frames 2 --data-dir " + Path("first")).exitCode, 0);
    std::string save = ReadFile(_dir / "first" / "GameData.dat");
    const size_t at = save.find("\"HighScore\": 0");
    EXPECT_NE(at, std::string::npos) << save;
    // The 14 is the length of the searched text, quotes, colon, space and digit included. The new
    // text may be longer, since replace makes room for it.
    save.replace(at, 14, "\"HighScore\": 77");
    // A player past the age gate, whose game starts at the menu.
    const size_t age = save.find("\"AgeRangeType\": 0");
    EXPECT_NE(age, std::string::npos) << save;
    save.replace(age, 17, "\"AgeRangeType\": 3");
    return save;
  }

  // A recording as the game writes it: taps and a flick through the garden, then the end.
  std::string WriteRecording(const std::string& save) {
    // The first line is a header that carries the seed, frame time, screen and files; each later
    // line is one event. Base64 keeps the quotes and line breaks of the save from breaking the
    // one-line JSON.
    std::ostringstream text;
    text << R"({"recording":"Honey Flick","version":"0.1.0","seed":11,"frameTime":0.016666666666666666,)"
         << R"("scene":"Loading","screen":{"width":450,"height":800},"internet":false,"data":[)"
         << R"({"file":"GameData.dat","base64":")" << engine::Base64::Encode(save) << "\"}]}\n"
         << R"({"frame":340,"touch":"down","x":225,"y":400,"space":"screen"})"
         << "\n"
         << R"({"frame":341,"touch":"up","x":225,"y":400,"space":"screen"})"
         << "\n"
         << R"({"frames":360})"
         << "\n";
    // Eleven events on frames 420 to 430 make one stroke: down at (40, 520), nine moves of 37
    // right and 3 up, then up at (410, 490).
    for (int i = 0; i <= 10; ++i)
      text << R"({"frame":)" << 420 + i << R"(,"touch":")"
           << (i == 0    ? "down"
               : i == 10 ? "up"
                         : "move")
           << R"(","x":)" << 40 + 37 * i << R"(,"y":)" << 520 - 3 * i << R"(,"space":"screen"})"
           << "\n";
    text << R"({"frame":480,"touch":"down","x":407,"y":760,"space":"screen"})"
         << "\n"
         << R"({"frame":481,"touch":"up","x":407,"y":760,"space":"screen"})"
         << "\n"
         << R"({"frames":540,"end":"quit"})"
         << "\n";
    const std::string path = Path("game.jsonl");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // run opens it.
    std::ofstream(path, std::ios::binary) << text.str();
    return path;
  }
};

TEST_F(ReplayRunTest, AReplayStartsFromTheRecordedSaveAndTwoReplaysEndInTheSameState) {
  const std::string recording = WriteRecording(EditedSave());
  for (const char* name : {"one.json", "two.json"}) {
    // No --data-dir is given, so each replay has to find a folder itself. The two runs differ in
    // nothing but the dump's name.
    const app_test::RunResult run = Run("--replay " + recording + " --headless --dump " + Path(name));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("cut off"), std::string::npos) << run.output;
  }
  const nlohmann::json one = ReadJson(Path("one.json")), two = ReadJson(Path("two.json"));
  // Two unreadable dumps must not pass for two equal ones, and the field lookups below need a
  // parsed object.
  ASSERT_FALSE(one.is_discarded());
  EXPECT_EQ(one, two) << "the same recording, the same game, field for field";
  // 540 is the count in the recording's closing line, not the 360 of the line halfway.
  EXPECT_EQ(one["frame"], 540) << "the replay runs the frames the recording ran";
  EXPECT_EQ(one["highScore"], 77) << "the game started from the recorded save";
  EXPECT_EQ(one["hacked"], true) << "the save changed by hand is seen as such, as in the recorded game";
  EXPECT_EQ(one["activeScene"], "Game");
  EXPECT_EQ(one["activeUI"], "Info") << "the player is told, as in the recorded game";
  EXPECT_EQ(ReadFile(_dir / "first" / "GameData.dat").find("\"HighScore\": 77"), std::string::npos)
      << "the replay played in a folder of its own";
}

TEST_F(ReplayRunTest, AReplayNeverWritesOverAFolderThatHoldsFilesNorOutsideItsOwn) {
  // The save's content plays no part here, since both runs are expected to end with a refusal.
  const std::string recording = WriteRecording("save");
  fs::create_directories(_dir / "player");
  std::ofstream(_dir / "player" / "GameData.dat") << "the player's own save";
  app_test::RunResult run = Run("--replay " + recording + " --headless --data-dir " + Path("player"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("must be a new or empty folder"), std::string::npos) << run.output;
  EXPECT_EQ(ReadFile(_dir / "player" / "GameData.dat"), "the player's own save");

  std::string hostile = ReadFile(recording);
  // From sub/replay the changed name would lead to sub/escaped.dat, which is the path looked for
  // below.
  hostile.replace(hostile.find("\"GameData.dat\""), 14, "\"../escaped.dat\"");
  std::ofstream(Path("hostile.jsonl"), std::ios::binary) << hostile;
  run = Run("--replay " + Path("hostile.jsonl") + " --headless --data-dir " + Path("sub/replay"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("never a path"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(_dir / "sub" / "escaped.dat"));
  EXPECT_FALSE(fs::exists(_dir / "sub" / "replay")) << "a refused recording makes no folder";
}

// Arguments that clash give exit code 2, whereas a folder or recording that is refused gives 1.
// The test makes none of the files named here, so the clash must be reported ahead of any
// complaint about a missing file.
TEST_F(ReplayRunTest, RecordingAndReplayingRefuseWhatWouldMakeTheReplayDiffer) {
  for (const char* arguments :
       {"--record r.jsonl --headless", "--record r.jsonl --script s.json", "--replay r.jsonl --seed 3",
        "--replay r.jsonl --fixed-dt 0.02", "--replay r.jsonl --scene Game"}) {
    const app_test::RunResult run = Run(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("excludes"), std::string::npos) << arguments << "\n" << run.output;
  }
}

}  // namespace
