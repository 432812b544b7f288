/*
 * Exercises recordings of the player's input from both ends: reading their text, and writing them
 * while frames run. The reading tests hand literal JSON lines to Recording::Parse and look at the
 * head, the events, the frame count and the error text. One test sends single events through
 * ScriptEventJson and back. The writer tests drive a RecordingWriter against the engine's static
 * clock, then load the file from disk to see what a replay would get. There the order matters:
 * input comes first, then BeforeFrame, the clock's step and AfterFrame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Recording.h"
#include "app/RecordingWriter.h"
#include "app/ScriptEventJson.h"
#include "platform/core/Time.h"
#include "platform/services/Application.h"

namespace {

using app::Recording;
using app::ScriptEvent;
using engine::RawInputEvent;

// A complete head as the first line of a recording. It has no newline of its own, so each case
// adds one before its next line. The base64 text decodes to the four bytes "save", which the head
// test expects back.
const std::string kHead =
    R"({"recording":"Honey Flick","version":"0.1.0","seed":7,"frameTime":0.02,"scene":"Loading",)"
    R"("screen":{"width":450,"height":800,"dpi":96},"internet":false,"buildType":"DebugBuild",)"
    R"("today":{"year":2026,"month":12,"day":24},"data":[{"file":"GameData.dat","base64":"c2F2ZQ=="}]})";

// Uses EXPECT and not ASSERT because gtest's ASSERT macros work only in functions that return
// void. After a parse error the caller therefore still gets a recording and goes on with its own
// checks.
Recording ParseOk(const std::string& text) {
  std::string error;
  Recording recording = Recording::Parse(text, "r.jsonl", error);
  EXPECT_TRUE(error.empty()) << error;
  return recording;
}

TEST(RecordingTest, TheHeadGivesEverythingAReplayNeeds) {
  const Recording r = ParseOk(kHead + "\n" + R"({"frame":3,"key":"escape","state":"down"})" + "\n" +
                              R"({"frames":40,"end":"quit"})" + "\n");
  EXPECT_EQ(r.Head().seed, 7u);
  EXPECT_DOUBLE_EQ(r.Head().frameTime, 0.02);
  EXPECT_EQ(r.Head().scene, "Loading");
  EXPECT_EQ(r.Head().screenWidth, 450);
  EXPECT_FLOAT_EQ(r.Head().screenDpi, 96.0f) << "the ads are sized by it";
  EXPECT_FALSE(r.Head().internetReachable);
  EXPECT_EQ(r.Head().buildType, "DebugBuild");
  // The date is optional, so the test has to stop here if it is absent: reading through an empty
  // optional is undefined. The size checks below guard the indexing in the same way.
  ASSERT_TRUE(r.Head().today.has_value());
  EXPECT_EQ(r.Head().today->year, 2026);
  EXPECT_EQ(r.Head().today->day, 24);
  ASSERT_EQ(r.Head().data.size(), 1u);
  EXPECT_EQ(r.Head().data[0].name, "GameData.dat");
  EXPECT_EQ(r.Head().data[0].bytes, "save");
  ASSERT_EQ(r.Events().size(), 1u);
  EXPECT_EQ(r.Events()[0].keyState, ScriptEvent::KeyState::Down);
  // The length comes from the end line's 40 frames, not from the last event at frame 3, so a
  // replay also runs the quiet frames after the last input.
  EXPECT_EQ(r.Frames(), 40);
  EXPECT_TRUE(r.ClosedWhole());
  EXPECT_EQ(r.EndReason(), "quit");
}

TEST(RecordingTest, ARecordingCutOffReplaysUpToItsLastWholeLine) {
  // Two events, at frames 12 and 75, with a note of progress at 60 between them. With no end line,
  // the length is the furthest frame that a whole line mentions: 75 here, because the last event
  // is later than the note. A further note of 120 moves it to 120.
  const std::string body = kHead + "\n" + R"({"frame":12,"touch":"down","x":10,"y":20,"space":"screen"})" + "\n" +
                           R"({"frames":60})" + "\n" + R"({"frame":75,"touch":"up","x":10,"y":20,"space":"screen"})" +
                           "\n";
  const struct {
    std::string text;
    size_t events;
    int64_t frames;
  } cases[] = {
      {body, 2, 75},                                      // killed between two lines
      {body + R"({"frame":80,"touch":"mo)", 2, 75},       // killed in the middle of a line
      {body + R"({"frames":120})" + "\n", 2, 120},        // the last note of progress counts
      {kHead + "\n" + R"({"frames":60})" + "\n", 0, 60},  // no input at all
  };
  for (const auto& c : cases) {
    const Recording r = ParseOk(c.text);
    EXPECT_FALSE(r.ClosedWhole()) << c.text;
    // A recording cut short is still accepted with an empty error; the note is where the reader
    // says that its end is missing.
    EXPECT_FALSE(r.CutOffNote().empty());
    EXPECT_EQ(r.Events().size(), c.events) << c.text;
    EXPECT_EQ(r.Frames(), c.frames) << c.text;
  }
}

TEST(RecordingTest, AFileThatIsNoRecordingOrHasABadLineIsRefusedWithWhereAndWhy) {
  // A good line to put after a bad one. A torn last line is forgiven as the mark of a killed
  // program, so damaged JSON has to stand before another line to count as an error.
  const std::string touch = R"({"frame":2,"touch":"down","x":1,"y":1,"space":"screen"})";
  // Builds a head in which only the data list varies, so the refusal can be pinned on the list of
  // files.
  const auto head = [](const std::string& data) {
    return R"({"recording":"Honey Flick","seed":1,"frameTime":0.02,"scene":"Loading",)"
           R"("screen":{"width":450,"height":800},"data":)" +
           data + "}\n";
  };
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {"", "is empty"},
      {"[{\"frame\":1,\"key\":\"escape\"}]\n", "not the head of a Honey Flick recording"},
      {R"({"recording":"Honey Flick","seed":-1})"
       "\n",
       "\"seed\""},
      {R"({"recording":"Honey Flick","seed":1,"frameTime":0,"scene":"Loading"})"
       "\n",
       "\"frameTime\""},
      {R"({"recording":"Honey Flick","seed":1,"frameTime":0.02,"scene":"Loading","screen":{"width":0,"height":9}})"
       "\n",
       "\"screen\""},
      // A screen larger than the game draws would only fill memory.
      {R"({"recording":"Honey Flick","seed":1,"frameTime":0.02,"scene":"Loading",)"
       R"("screen":{"width":16384,"height":16384}})"
       "\n",
       "pixels from 1 to 3200"},
      {R"({"recording":"Honey Flick","seed":1,"frameTime":0.02,"scene":"Loading",)"
       R"("screen":{"width":450,"height":800,"dpi":-3}})"
       "\n",
       "\"dpi\" that is not a density"},
      {R"({"recording":"Honey Flick","seed":1,"frameTime":0.02,"scene":"Loading",)"
       R"("screen":{"width":450,"height":800},"buildType":"Nightly"})"
       "\n",
       "\"buildType\" is not one of DebugBuild, QABuild, PublishBuild"},
      {R"({"recording":"Honey Flick","seed":1,"frameTime":0.02,"scene":"Loading",)"
       R"("screen":{"width":450,"height":800},"today":{"year":2026,"month":13,"day":1}})"
       "\n",
       "\"today\""},
      // Files of the data folder are plain names inside the replay's own folder.
      {head(R"([{"file":"../GameData.dat","base64":""}])"), "never a path"},
      {head(R"([{"file":"/etc/passwd","base64":""}])"), "never a path"},
      {head(R"([{"file":".profile","base64":""}])"), "never a path"},
      {head(R"([{"file":"a","base64":""},{"file":"a","base64":""}])"), "a second time"},
      {head(R"([{"file":"a","base64":"%%%"}])"), "not valid base64"},
      {kHead + "\n" + touch + "\nnot json\n" + touch + "\n", "line 3 is not JSON: column 2: syntax error"},
      {kHead + "\n" + R"({"frame":2,"text":"caf)" + "\xE9" + R"("})" + "\n" + touch + "\n",
       "line 2 is not JSON: column 23: invalid UTF-8: the byte 0xE9"},
      {kHead + "\n" + R"({"frame":2,"text":"a","x":)" + std::string(300, '[') + std::string(300, ']') + "}\n" + touch +
           "\n",
       "line 2 is not JSON: column 282: lists and objects are nested more than 256 levels"},
      {kHead + "\n" + R"({"frame":9223372036854775807,"key":"escape"})" + "\n" + touch + "\n",
       "line 2 needs a \"frame\" that is a whole number from 0 to 1000000000000"},
      {std::string(300, '[') + "\n", "its first line is not JSON: column 257: lists and objects are nested"},
      {kHead + "\n" + R"({"frame":2,"touch":"press","x":1,"y":1})" + "\n", "line 2 has \"touch\" \"press\""},
      // The files a replay writes are named on its command line, not in the file it plays.
      {kHead + "\n" + R"({"frame":2,"dump":"/tmp/x.json"})" + "\n", "line 2 is not the player's input"},
      {kHead + "\n" + R"({"frames":9,"end":"quit"})" + "\n" + touch + "\n", "line 3 comes after the end line"},
  };
  for (const auto& c : cases) {
    std::string error;
    const Recording r = Recording::Parse(c.text, "r.jsonl", error);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
    EXPECT_NE(error.find("r.jsonl"), std::string::npos) << error;
    // A refusal is total: even where a good touch line stands before the bad one, none of its
    // events are handed out.
    EXPECT_TRUE(r.Events().empty());
  }
}

TEST(RecordingTest, EveryKindOfEventReadsBackAsItWasWritten) {
  // The frame is a nonzero one, so an event that lost its frame on the way would not match by
  // default.
  const auto event = [](ScriptEvent::Kind kind) {
    ScriptEvent e;
    e.frame = 17;
    e.kind = kind;
    return e;
  };
  std::vector<ScriptEvent> events;
  ScriptEvent touch = event(ScriptEvent::Kind::Touch);
  touch.touchPhase = ScriptEvent::TouchPhase::Move;
  touch.x = 123.456f;  // not a round number: positions keep every bit
  touch.y = 0.1f;
  touch.screenSpace = true;
  touch.finger = 3;
  events.push_back(touch);
  ScriptEvent key = event(ScriptEvent::Kind::Key);
  key.key = engine::KeyCode::LeftArrow;
  key.keyState = ScriptEvent::KeyState::Up;
  key.text = "leftarrow";  // a key event keeps its name as the file spells it
  events.push_back(key);
  ScriptEvent text = event(ScriptEvent::Kind::Text);
  text.text = "Zoë 19";
  events.push_back(text);
  events.push_back(event(ScriptEvent::Kind::CancelAll));
  // Unlike a Text event, this one also names the field it goes into, so both strings have to
  // survive.
  ScriptEvent typed = event(ScriptEvent::Kind::Type);
  typed.text = "1999";
  typed.into = "Year Input Field";
  events.push_back(typed);
  // One pass leaves the sideways amount at zero and the other sets it, so the event must read back
  // the same with and without a tilt.
  for (const float tilt : {0.0f, 1.0f}) {  // the wheel, turned and tilted
    ScriptEvent wheel = event(ScriptEvent::Kind::Scroll);
    wheel.x = 225.5f;
    wheel.y = 330.25f;
    wheel.screenSpace = true;
    wheel.scrollX = tilt;
    wheel.scrollY = -3;
    events.push_back(wheel);
  }

  // Each event goes through real text, as in a file, and not just through a JSON value. Fields
  // that a kind does not use are compared too: they have to come back with their defaults, which
  // is why the event read into is a new one each time.
  for (const ScriptEvent& written : events) {
    const std::string line = app::ScriptEventJson::ToJson(written).dump();
    ScriptEvent read;
    ASSERT_EQ(app::ScriptEventJson::Parse(nlohmann::json::parse(line), read), "") << line;
    EXPECT_EQ(read.frame, written.frame) << line;
    EXPECT_EQ(read.kind, written.kind) << line;
    EXPECT_EQ(read.touchPhase, written.touchPhase) << line;
    // Compared exactly, without a tolerance: a position that shifts by one bit in the text would
    // make the replay differ from the game that was recorded.
    EXPECT_EQ(read.x, written.x) << line;
    EXPECT_EQ(read.y, written.y) << line;
    EXPECT_EQ(read.screenSpace, written.screenSpace) << line;
    EXPECT_EQ(read.finger, written.finger) << line;
    EXPECT_EQ(read.key, written.key) << line;
    EXPECT_EQ(read.keyState, written.keyState) << line;
    EXPECT_EQ(read.text, written.text) << line;
    EXPECT_EQ(read.into, written.into) << line;
    EXPECT_EQ(read.scrollX, written.scrollX) << line;
    EXPECT_EQ(read.scrollY, written.scrollY) << line;
  }
}

class RecordingWriterTest : public ::testing::Test {
 protected:
  // The clock is static and outlives a test, so it is reset before and after each one. The frame
  // numbers expected below count from this reset. The writer is opened here, so every test starts
  // with a file that already has its head.
  void SetUp() override {
    engine::Time::Reset();
    _path = (std::filesystem::path(engine::Application::PersistentDataPath()) / "game.jsonl").string();
    app::RecordingHead head;
    head.scene = "Game";
    head.screenWidth = 450;
    head.screenHeight = 800;
    std::string error;
    ASSERT_TRUE(_writer.Open(_path, head, error)) << error;
  }
  void TearDown() override { engine::Time::Reset(); }

  // Runs frames as the game does: input arrives, then the frame runs.
  void Frame() {
    // Has to come before the clock steps: it files the waiting input under the coming frame and
    // puts it on disk. AfterFrame then gets the number of the frame that has just run.
    _writer.BeforeFrame();
    engine::Time::BeginFrame(0.02);
    _writer.AfterFrame(engine::Time::FrameCount());
  }
  // Loads the file by its path while the writer may still have it open, so it sees only what has
  // really been written out and nothing the writer still holds.
  Recording Read() {
    std::string error;
    Recording r = Recording::Load(_path, error);
    EXPECT_TRUE(error.empty()) << error;
    return r;
  }

  std::string _path;
  app::RecordingWriter _writer;
};

TEST_F(RecordingWriterTest, InputGoesDownWithTheFrameThatReadsItAndIsOnDiskBeforeThatFrameRuns) {
  Frame();  // frame 1 runs with no input
  // The mouse is recorded as finger 0; other pointers get numbers from 1, as the fingers test
  // shows.
  _writer.OnInput(RawInputEvent::Pointer(RawInputEvent::Kind::PointerDown, RawInputEvent::MousePointerId, {5, 6}));
  _writer.OnText("a");
  _writer.BeforeFrame();
  // What frame 2 reads is in the file before frame 2 runs, even if the game dies in it.
  Recording r = Read();
  ASSERT_EQ(r.Events().size(), 2u);
  EXPECT_EQ(r.Events()[0].frame, 2);
  EXPECT_EQ(r.Events()[0].finger, 0);
  EXPECT_TRUE(r.Events()[0].screenSpace);
  EXPECT_EQ(r.Events()[1].text, "a");
  EXPECT_FALSE(r.ClosedWhole());

  // Frame 2 has not run yet, only its BeforeFrame, so the first turn of this loop runs it. One
  // frame before and 200 here make the 201 expected below.
  for (int i = 0; i < 200; ++i) Frame();
  // Before the close, the length rests on the latest note of progress, which may lag behind by up
  // to one interval. The end line then gives the exact count.
  EXPECT_GE(Read().Frames(), 201 - app::RecordingWriter::kProgressEveryFrames) << "a note of progress each second";
  EXPECT_TRUE(_writer.Close(engine::Time::FrameCount(), "window closed"));
  r = Read();
  EXPECT_TRUE(r.ClosedWhole());
  EXPECT_EQ(r.Frames(), 201);
  EXPECT_EQ(r.EndReason(), "window closed");
}

TEST_F(RecordingWriterTest, FingersKeepTheirNumbersSoFingersThatMatchedStillMatch) {
  using Kind = RawInputEvent::Kind;
  // Device ids can be any size, so they are replaced by small numbers in order of first
  // appearance: a becomes 1 and b becomes 2. Lifting a finger does not free its number, so a is 1
  // again on its second touch and is not given 3.
  const int64_t a = 1'000'000'007, b = 42;
  _writer.OnInput(RawInputEvent::Pointer(Kind::PointerDown, a, {1, 1}));
  _writer.OnInput(RawInputEvent::Pointer(Kind::PointerDown, b, {2, 2}));
  _writer.OnInput(RawInputEvent::Pointer(Kind::PointerUp, a, {1, 1}));
  _writer.OnInput(RawInputEvent::Pointer(Kind::PointerDown, a, {3, 3}));  // the device gives the id again
  _writer.OnInput(RawInputEvent::Cancel());
  // No frame runs in this test and BeforeFrame is never called, so all five events have to be in
  // the file by the time Close returns.
  EXPECT_TRUE(_writer.Close(0, "quit"));
  const Recording r = Read();
  ASSERT_EQ(r.Events().size(), 5u);
  EXPECT_EQ(r.Events()[0].finger, 1);
  EXPECT_EQ(r.Events()[1].finger, 2);
  EXPECT_EQ(r.Events()[2].finger, 1);
  EXPECT_EQ(r.Events()[3].finger, 1);
  EXPECT_EQ(r.Events()[4].kind, ScriptEvent::Kind::CancelAll);
}

}  // namespace
