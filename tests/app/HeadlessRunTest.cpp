/*
 * Covers headless play from two sides: the built program is run through the shell and judged by
 * the JSON snapshot it leaves, and the script reader is called directly in the test process. For
 * the first, RunAndDump turns arguments into a command and the dump file into a JSON value, with
 * the files kept in the fixture's folder. The script tests need no folder: they hand text to
 * Script::Parse, look at the error string, and then at the events or the input planned from them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Script.h"
#include "platform/headless/ScriptedInput.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the real honeyflick program headless and reads the snapshot it writes.
class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override { _dir = testing_support::ScratchFolder("hf-run"); }
  void TearDown() override { fs::remove_all(_dir); }

  // The snapshot lands in state.json and the program's own output in out.txt, so a second call in
  // one test replaces the first call's files. Parsing is told not to throw: a missing or malformed
  // dump comes back as a discarded value, which the caller can test for.
  nlohmann::json RunAndDump(const std::string& arguments) {
    const fs::path dump = _dir / "state.json";
    const std::string command = std::string(HF_HONEYFLICK_EXE) + " --headless --data-dir " + _dir.string() +
                                " --dump " + dump.string() + " " + arguments + " > " + (_dir / "out.txt").string() +
                                " 2>&1";
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(dump);
    return nlohmann::json::parse(in, nullptr, false);
  }

  fs::path _dir;
};

TEST_F(HeadlessRunTest, LoadingSceneHandsOverToGameBetweenFrames240And300) {
  const auto early = RunAndDump("--frames 240");
  // Stops the test here, since operator[] with a key throws on a const json value that is not an
  // object.
  ASSERT_FALSE(early.is_discarded());
  EXPECT_EQ(early["activeScene"], "Loading");
  EXPECT_EQ(early["frame"], 240);

  const auto late = RunAndDump("--frames 300");
  EXPECT_EQ(late["activeScene"], "Game");
  EXPECT_EQ(late["frame"], 300);
  // 300 frames of 1/60 s each make 5.0 s.
  EXPECT_NEAR(late["time"].get<double>(), 5.0, 1e-6);
}

TEST_F(HeadlessRunTest, ScriptDumpEventsWriteSnapshotsAtTheirFrame) {
  const fs::path script = _dir / "script.json";
  const fs::path mid = _dir / "mid.json";
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // script before the program opens it.
  std::ofstream(script) << R"([{"frame":10,"dump":")" << mid.string() << R"("}])";
  RunAndDump("--frames 20 --script " + script.string());
  std::ifstream in(mid);
  const auto snapshot = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(snapshot.is_discarded());
  EXPECT_EQ(snapshot["frame"], 9) << "an event of frame 10 happens before frame 10 runs";
}

// Columns count from 1. In the nesting case the text before the 300 brackets is 27 characters long
// and already opens two levels, the array and the event; the 255th bracket is therefore level 257,
// the first past the limit, at column 27 + 255 = 282.
TEST(ScriptTest, MalformedScriptsNameTheEventAndTheProblem) {
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {"{}", "is not a JSON array"},
      {R"({"events":[{"frame":1,"key":"escape"}]})", "is not a JSON array"},
      {R"([{"frame":1,"key":"escape"},7])", "event 1 is not an object"},
      {R"([[{"frame":1,"key":"escape"}]])", "event 0 is not an object"},
      {R"([{"frame":1,"click":{"name":"Play Button"}}])", "event 0 has none of"},
      {R"([{"frame":1,"key":"escape"})", "is not a JSON array"},
      {R"([{"touch":"down","x":0,"y":0}])", "event 0 needs a \"frame\""},
      {R"([{"frame":1,"touch":"press","x":0,"y":0}])", "event 0 has \"touch\" \"press\""},
      {R"([{"frame":1,"dump":"a.json"},{"frame":2,"touch":"down","x":1}])", "event 1 is a touch without numbers"},
      {R"([{"frame":1,"type":"1999"}])", "without \"into\""},
      {R"([{"frame":1,"jump":true}])", "has none of"},
      {R"([{"frame":1,"key":"jump"}])", "has \"key\" \"jump\"; use \"back\", \"escape\""},
      {R"([{"frame":1,"key":"return","state":"held"}])", "has \"state\" \"held\"; use \"press\", \"down\" or \"up\""},
      {R"([{"frame":1,"touch":"down","x":0,"y":0,"finger":-1}])", "has \"finger\" -1"},
      {R"([{"frame":1,"cancel":"some"}])", "has \"cancel\" \"some\""},
      // The last frame a script may name is stated; one past it (or past any number a
      // frame can hold) is refused, not wrapped around.
      {R"([{"frame":9223372036854775807,"key":"escape"}])", "event 0 needs a \"frame\" that is a whole number from 0"},
      {R"([{"frame":1000000000001,"key":"escape"}])", "to 1000000000000"},
      {R"([{"frame":18446744073709551615,"key":"escape"}])", "event 0 needs a \"frame\""},
      // A fault of the text is named by line and column, with what is wrong there.
      {"[{\"frame\":1,\"key\":\"escape\"},\n {\"frame\":2 \"key\":\"escape\"}]",
       "is not a JSON array of events: line 2, column 17: syntax error while parsing object"},
      {"[{\"frame\":1,\n\"text\":\"caf\xE9\"}]", "line 2, column 12: invalid UTF-8: the byte 0xE9"},
      {"[{\"frame\":1,\"text\":\"a\",\"x\":" + std::string(300, '[') + std::string(300, ']') + "}]",
       "line 1, column 282: lists and objects are nested more than 256 levels"},
      {"", "line 1, column 1: syntax error while parsing value - unexpected end of input"},
  };
  for (const auto& c : cases) {
    std::string error;
    const app::Script script = app::Script::Parse(c.text, "s.json", error);
    EXPECT_NE(error.find("s.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
    // One bad event voids the whole script: the good events before it are not kept either.
    EXPECT_TRUE(script.Events().empty());
  }
}

// A byte-order mark before the events is how some editors save a file, not a fault; the
// last frame there is may be named, and its press is planned without overflow.
TEST(ScriptTest, AByteOrderMarkAndTheLastFrameAreTaken) {
  std::string error;
  const app::Script script =
      app::Script::Parse("\xEF\xBB\xBF[{\"frame\":1000000000000,\"key\":\"escape\"}]", "s.json", error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_EQ(script.Events().size(), 1u);
  EXPECT_EQ(script.Events()[0].frame, app::ScriptEvent::kMaxFrame);
  engine::ScriptedInput input;
  // The press falls on the last frame and its release one frame later, so the plan reaches one
  // past kMaxFrame.
  script.PlanInput(input);
  EXPECT_EQ(input.LastFrame(), app::ScriptEvent::kMaxFrame + 1) << "the press's release";
}

TEST(ScriptTest, EventsAreDeliveredByFrameInFileOrder) {
  std::string error;
  app::Script script = app::Script::Parse(
      R"([{"frame":5,"key":"escape"},{"frame":3,"touch":"down","x":1,"y":2,"space":"screen"},
          {"frame":5,"click":"Play Button"}])",
      "s.json", error);
  ASSERT_TRUE(error.empty()) << error;
  std::vector<std::string> seen;
  // The frame 3 touch stands second in the text but comes first, and it carries no text, hence
  // "3:". The two events of frame 5 keep their order in the file.
  for (int64_t frame = 1; frame <= 6; ++frame)
    script.ForFrame(frame, [&](const app::ScriptEvent& e) { seen.push_back(std::to_string(frame) + ":" + e.text); });
  EXPECT_EQ(seen, (std::vector<std::string>{"3:", "5:escape", "5:Play Button"}));
}

}  // namespace
