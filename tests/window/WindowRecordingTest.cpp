/*
 * Plays the built game in a window on a private X display, records it, and checks that replaying
 * the recording without a window ends in the same state. The fixture prepares a display, a scratch
 * folder and a returning player's save, then starts the game; the tests send input, end the game
 * in different ways and compare the files it leaves. Waiting goes by the frame numbers in the
 * growing recording rather than by clock time, so a slow machine only makes a test longer. The
 * snapshots and the recording's last line are the evidence for each verdict.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "WindowGame.h"
#include "XvfbDisplay.h"
#include "game/privacy/UIPrivacyController.h"
#include "game/save/SaveGameData.h"
#include "game/save/SaveGameDigest.h"
#include "game/save/SaveGameSerializer.h"
#include "platform/services/Application.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using window_test::WaitForFrame;

// Where the screens put their buttons on the 450 x 800 window, in points from its
// top-left corner: the menu's play button in the middle, the pause button top-right.
constexpr int kPlayX = 225, kPlayY = 400;
constexpr int kPauseX = 407, kPauseY = 40;

class WindowRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without xdotool no input can be sent, so the test is skipped rather than failed. The skip
    // leaves SetUp at once, with `_dir` still empty.
    if (std::system("command -v xdotool > /dev/null") != 0) GTEST_SKIP() << "xdotool is not installed";
    _display = std::make_unique<window_test::XvfbDisplay>();
    if (_display->Name().empty()) GTEST_SKIP() << _display->Problem();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep tests that run side by side out of each other's
    // folders.
    _dir = fs::temp_directory_path() / ("hf-window-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(_dir);
    fs::create_directories(_dir);
  }
  void TearDown() override {
    // The game goes first, while its display still exists and before the folder it writes to is
    // deleted. The folder check covers a test skipped before `_dir` was set.
    _game.reset();
    _display.reset();
    if (!_dir.empty()) fs::remove_all(_dir);
  }

  std::string Path(const std::string& name) const { return (_dir / name).string(); }

  // Starts a recorded game in a window and waits until the main menu is up. The player
  // has played before (the age gate answered, the tutorial done), so the play button starts a game of bees.
  window_test::WindowGame& StartRecordedGame() {
    game::SaveGameData returning;
    returning.Version = std::string(engine::Application::Version());
    returning.TutorialEnabled = false;
    returning.AgeRangeType = game::UIPrivacyController::AgeRangeType::EighteenAndOlder;  // past the age gate
    // Sealed as the game seals it, so the save is the game's own.
    returning.HashOfContents = game::SaveGameDigest::Of(game::SaveGameSerializer::Serialize(returning));
    fs::create_directories(_dir / "player");
    // The stream is a temporary, so the save is flushed and closed by the end of this statement,
    // before the game starts and reads it.
    std::ofstream(_dir / "player" / "GameData.dat") << game::SaveGameSerializer::Serialize(returning);
    _game = std::make_unique<window_test::WindowGame>(_display->Name(), Path("window-log.txt"));
    _game->Start({"--record", Path("game.jsonl"), "--dump", Path("window.json"), "--data-dir", Path("player")});
    // EXPECT is used because the ASSERT macros need a function that returns void; a failure here
    // is reported, but the test goes on.
    EXPECT_TRUE(_game->FindWindow()) << Log();
    // The loading scene hands over to the menu after five seconds of game time.
    EXPECT_TRUE(WaitForFrame(Path("game.jsonl"), 360)) << Log();
    return *_game;
  }

  // Replays the recording headless; returns its snapshot.
  Json Replay(const std::string& dump, std::string* output = nullptr) {
    const std::string log = Path("replay-log.txt");
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + HF_HONEYFLICK_EXE +
                                " --replay " + Path("game.jsonl") + " --headless --dump " + Path(dump) + " > " + log +
                                " 2>&1";
    // The log is overwritten by each replay, so it is read straight after the run it belongs to.
    EXPECT_EQ(std::system(command.c_str()), 0) << Read(log);
    if (output) *output = Read(log);
    return ReadJson(Path(dump));
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    // With exceptions turned off, a missing or broken file gives a discarded value, which the
    // tests can check for.
    return Json::parse(in, nullptr, false);
  }
  std::string Log() const { return "game's output:\n" + Read(Path("window-log.txt")); }

  // The last line of the recording.
  Json LastLine() const {
    std::istringstream in(Read(Path("game.jsonl")));
    std::string line, last;
    while (std::getline(in, line))
      if (!line.empty()) last = line;
    return Json::parse(last, nullptr, false);
  }

  // Declared before the game so that the game is destroyed first even without TearDown's resets.
  std::unique_ptr<window_test::XvfbDisplay> _display;
  std::unique_ptr<window_test::WindowGame> _game;
  fs::path _dir;
};

// Names every place where two snapshots differ, for the failure message.
void Differences(const Json& a, const Json& b, const std::string& at, std::string& out) {
  // Types are compared before values, so 1 and 1.0 count as different though they compare equal.
  // Each difference is a line with its path, such as "/flick/distance: 2.0 / 3.0".
  if (a.type() != b.type() || (!a.is_structured() && a != b)) {
    out += at + ": " + a.dump() + " / " + b.dump() + "\n";
    return;
  }
  if (a.is_object()) {
    // A key that `b` lacks is compared as null, so it is reported unless the value in `a` is null
    // too.
    for (auto it = a.begin(); it != a.end(); ++it)
      Differences(it.value(), b.contains(it.key()) ? b[it.key()] : Json(), at + "/" + it.key(), out);
  } else if (a.is_array()) {
    // Unequal lengths get a line of their own, and the items both arrays have are still compared:
    // [1,2,3] against [1,5] gives "3 / 2 items" and then "/1: 2 / 5".
    if (a.size() != b.size())
      out += at + ": " + std::to_string(a.size()) + " / " + std::to_string(b.size()) + " items\n";
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
      Differences(a[i], b[i], at + "/" + std::to_string(i), out);
  }
}

TEST_F(WindowRecordingTest, AGamePlayedWithRealXInputReplaysHeadlessToTheSameState) {
  window_test::WindowGame& game = StartRecordedGame();
  game.Click(kPlayX, kPlayY);
  // The target is counted from the frame reached now, because the frames used up by starting and
  // clicking vary from run to run.
  ASSERT_TRUE(WaitForFrame(Path("game.jsonl"), window_test::FramesRecorded(Path("game.jsonl")) + 120)) << Log();
  // Flicks across the garden where the bees fly, up and down.
  for (int y : {250, 300, 220, 330}) game.Drag(20, y, 430, y - 60, 12);
  game.Key("Escape");
  game.Click(kPauseX, kPauseY);
  ASSERT_TRUE(WaitForFrame(Path("game.jsonl"), window_test::FramesRecorded(Path("game.jsonl")) + 60)) << Log();
  // The final snapshot is still expected to show the Pause screen after this second Escape.
  game.Key("Escape");
  ASSERT_TRUE(WaitForFrame(Path("game.jsonl"), window_test::FramesRecorded(Path("game.jsonl")) + 60)) << Log();
  ASSERT_TRUE(game.RequestClose());
  // The files are read only after the game has exited, when nothing more will be added to them.
  ASSERT_EQ(game.Wait(), 0) << Log();

  const Json end = LastLine();
  EXPECT_EQ(end["end"], "window closed") << end;
  const std::string recording = Read(Path("game.jsonl"));
  EXPECT_NE(recording.find(R"("touch":"move")"), std::string::npos) << "the drags were recorded";
  EXPECT_NE(recording.find(R"("key":"escape")"), std::string::npos) << "the Escape key was recorded";

  const Json window = ReadJson(Path("window.json"));
  // Stops here when there is no usable snapshot, since a discarded value cannot be indexed by key.
  ASSERT_FALSE(window.is_discarded()) << Log();
  EXPECT_EQ(window["frame"], end["frames"]);
  EXPECT_EQ(window["activeScene"], "Game");
  EXPECT_EQ(window["gameState"], "GamePlaying") << "the play button started a game";
  EXPECT_GT(window["flick"]["distance"].get<double>(), 0.0) << "the drags were flicks in the garden";
  EXPECT_EQ(window["activeUI"], "Pause") << "the pause button paused it";

  const Json replayed = Replay("replay.json");
  std::string differences;
  // The list of differences is what makes a failure readable; a bare comparison would print two
  // whole snapshots.
  Differences(window, replayed, "", differences);
  EXPECT_TRUE(differences.empty()) << "the replay differs from the window at:\n" << differences;
  EXPECT_EQ(Replay("again.json"), replayed) << "two replays of one recording end the same";
}

TEST_F(WindowRecordingTest, AKilledGameKeepsItsRecordingUpToTheLastWholeEvent) {
  window_test::WindowGame& game = StartRecordedGame();
  game.Click(kPlayX, kPlayY);
  game.Drag(20, 280, 430, 240, 6);
  // Sixty more frames after the drag make sure that the recording holds play beyond the last input
  // when the kill comes.
  const int64_t before = window_test::FramesRecorded(Path("game.jsonl"));
  ASSERT_TRUE(WaitForFrame(Path("game.jsonl"), before + 60)) << Log();
  game.Signal(SIGKILL);
  // SIGKILL cannot be caught, so the code is 128 + 9 = 137 and the game has no chance to finish
  // its files. That is why the replay is checked against the recording itself and not against a
  // window snapshot.
  EXPECT_EQ(game.Wait(), 128 + SIGKILL);
  // A last line cut short parses to a discarded value, which contains no keys, so the check holds
  // for it too.
  EXPECT_FALSE(LastLine().contains("end")) << "a killed game writes no end line";

  std::string output;
  const Json replayed = Replay("replay.json", &output);
  ASSERT_FALSE(replayed.is_discarded()) << output;
  EXPECT_NE(output.find("has no end line"), std::string::npos) << output;
  EXPECT_EQ(replayed["frame"], window_test::FramesRecorded(Path("game.jsonl")))
      << "it replays up to its last whole line";
  EXPECT_EQ(replayed["activeScene"], "Game");
}

TEST_F(WindowRecordingTest, SigtermClosesTheRecordingWhole) {
  window_test::WindowGame& game = StartRecordedGame();
  game.Click(kPlayX, kPlayY);
  ASSERT_TRUE(WaitForFrame(Path("game.jsonl"), window_test::FramesRecorded(Path("game.jsonl")) + 60)) << Log();
  game.Signal(SIGTERM);
  // An exit code of 0, not 128 + 15 = 143, shows that the game handled the signal and ended by
  // itself.
  EXPECT_EQ(game.Wait(), 0) << Log();
  const Json end = LastLine();
  ASSERT_TRUE(end.contains("end")) << end;
  const Json window = ReadJson(Path("window.json"));
  EXPECT_EQ(window["frame"], end["frames"]);
  // The window's snapshot, the end line and the replay must all agree on the number of frames.
  EXPECT_EQ(Replay("replay.json")["frame"], end["frames"]);
}

}  // namespace
