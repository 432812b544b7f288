/*
 * Checks how exceptions that reach the engine's log stream become lines in the debug log file. The
 * tests put a DebugFile and a DebugException on one object through MakeHook, then either emit
 * straight into LogStream or let a behaviour throw while frames run, and read the file back with
 * the fixture's helpers. The fixture gives each test a data folder of its own, so a missing file
 * proves that nothing was recorded.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/debug/DebugException.h"
#include "game/debug/DebugFile.h"
#include "game/debug/DebugTestSupport.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LogStream.h"
#include "platform/core/Routine.h"

namespace {

using engine::LogStream;
using engine::LogType;
using game::DebugException;
using game::DebugFile;

// A behaviour whose routine fails after one frame, as a broken spawn wave would.
class FailingRoutine : public engine::Cloneable<FailingRoutine, engine::Behaviour> {
 public:
  void Start() override { StartCoroutine(Fail()); }

 private:
  static engine::Routine Fail() {
    // The wait is also what makes this function a coroutine. Without it the throw would happen
    // inside the call in Start, not when the engine resumes the routine.
    co_await engine::NextFrame{};
    throw std::runtime_error("the wave ran out of bees");
  }
};

// A behaviour whose frame hook throws, and nothing catches it.
class FailingUpdate : public engine::Cloneable<FailingUpdate, engine::Behaviour> {
 public:
  void Update() override { throw std::runtime_error("the bee flew into a wall"); }
};

class DebugExceptionTest : public debug_test::DebugFixture {
 protected:
  DebugException* MakeHook(bool hookEnabled = true) {
    engine::GameObject* object = MakeDebugObject();
    // The object is switched off while it is put together, so the hook has its enabled flag and
    // the DebugFile beside it by the time the object becomes active.
    object->SetActive(false);
    object->AddComponent<DebugFile>();
    auto* hook = object->AddComponent<DebugException>();
    hook->SetEnabled(hookEnabled);
    object->SetActive(true);
    return hook;
  }
};

TEST_F(DebugExceptionTest, AnExceptionIsWrittenAsItsMessageAndItsFirstFrame) {
  MakeHook();
  LogStream::Emit(LogType::Exception, "NullReferenceException: the hive is gone",
                  "Game.Hive.Hit () (at Assets/Hive.cs:42)\nGame.Bee.OnTriggerEnter2D (Collider2D other)\n");

  const std::vector<std::string> lines = LogLines();
  // One line for the message and one for the first frame. The "(at Assets/Hive.cs:42)" part and
  // the second frame are dropped.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(AfterTimestamp(lines[0]), " - LogException: NullReferenceException: the hive is gone");
  EXPECT_EQ(AfterTimestamp(lines[1]), " - LogException: Game.Hive.Hit ()");
}

TEST_F(DebugExceptionTest, FirstFrameCutsAfterTheFirstClosingParenthesis) {
  struct Case {
    const char* trace;
    const char* expected;
  };
  // In the first case the cut after the first ")" also removes the module and offset. In the third
  // the ")" is the very first character; it counts as no match, so the text comes back whole
  // instead of as ")".
  const Case cases[] = {
      {"game::Hive::Hit() (honeyflick+0x1f)\nmain (honeyflick+0x9)", "game::Hive::Hit()"},
      {"no parentheses here", "no parentheses here"},
      {")starts with one(", ")starts with one("},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DebugException::FirstFrame(c.trace), c.expected) << c.trace;
}

TEST_F(DebugExceptionTest, OtherEngineMessagesAreNotCopied) {
  MakeHook();
  LogStream::Emit(LogType::Log, "a log line");
  // The warning and the error carry a trace too, so it is the message type that keeps them out,
  // not the lack of a trace.
  LogStream::Emit(LogType::Warning, "a warning", "Game.A ()");
  LogStream::Emit(LogType::Error, "an error", "Game.B ()");
  EXPECT_FALSE(std::filesystem::exists(LogFile()));
}

TEST_F(DebugExceptionTest, ARoutineThatThrowsIsRecorded) {
  MakeHook();
  engine::GameObject::Create("Wave")->AddComponent<FailingRoutine>();
  // Three frames leave room for Start, the one-frame wait and the throw.
  Step(3);

  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);  // the engine gives no trace for it
  EXPECT_NE(lines[0].find(" - LogException: "), std::string::npos);
  EXPECT_NE(lines[0].find("the wave ran out of bees"), std::string::npos);
}

TEST_F(DebugExceptionTest, ADisabledOrDestroyedHookDoesNotListen) {
  MakeHook(false);
  LogStream::Emit(LogType::Exception, "ignored", "Game.A ()");
  EXPECT_FALSE(std::filesystem::exists(LogFile()));

  DebugException* hook = MakeHook();
  engine::GameObject::Destroy(hook->GetGameObject());
  // The destruction is given a frame to be carried out before the next exception is emitted.
  Step();
  LogStream::Emit(LogType::Exception, "after the hook is gone", "Game.A ()");
  EXPECT_FALSE(std::filesystem::exists(LogFile()));
}

TEST_F(DebugExceptionTest, ACopiedDebugObjectListensOnItsOwn) {
  engine::GameObject* original = MakeHook()->GetGameObject();
  engine::GameObject::Instantiate(*original);
  engine::GameObject::Destroy(original);
  Step();
  LogStream::Emit(LogType::Exception, "seen by the copy");
  // The message has no trace, so each listening hook would add one line. One line means the copy
  // listens and the destroyed original does not; LogLines gives none for a missing file.
  EXPECT_EQ(LogLines().size(), 1u);
}

// Nothing catches the exception: the report reaches the log file before the program ends.
void RunAFrameThatThrows() noexcept { engine::Engine::Current().Frame(1.0 / 60.0); }

TEST_F(DebugExceptionTest, AnUnhandledExceptionIsRecordedBeforeTheProgramEnds) {
  // The fast style forks this process as it stands, so the child has the hook, the bee and the
  // same data folder, and the parent can read the lines it left behind. RunAFrameThatThrows is
  // noexcept, so the exception ends the child through std::terminate before the death test could
  // catch it.
  GTEST_FLAG_SET(death_test_style, "fast");
  MakeHook();
  engine::GameObject::Create("Bee")->AddComponent<FailingUpdate>();
  EXPECT_DEATH(RunAFrameThatThrows(), "the bee flew into a wall");

  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(AfterTimestamp(lines[0]), " - LogException: std::runtime_error: the bee flew into a wall");
  // Then where it was thrown: one frame, "function (module+offset)" or "?? (module+offset)".
  EXPECT_NE(lines[1].find(" - LogException: "), std::string::npos);
  EXPECT_EQ(lines[1].back(), ')');
}

}  // namespace
