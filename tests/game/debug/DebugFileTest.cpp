/*
 * Checks the capped log file that the static calls of Debug write through a DebugFile component:
 * the form of a line, the limit on their number, and what happens when the writer is absent,
 * disabled or unable to make its file. The tests log through Debug and compare what the fixture
 * reads back from disk. A writer has to exist before the first message of an engine's run, because
 * a first message that finds none silences the rest of that run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/debug/Debug.h"
#include "game/debug/DebugFile.h"
#include "game/debug/DebugTestSupport.h"
#include "support/DesignerFields.h"

namespace {

using game::Debug;
using game::DebugFile;

class DebugFileTest : public debug_test::DebugFixture {
 protected:
  DebugFile* MakeWriter() { return MakeDebugObject()->AddComponent<DebugFile>(); }
};

TEST_F(DebugFileTest, SixteenMessagesLeaveTheNewestFifteenOldestFirst) {
  MakeWriter();
  for (int i = 1; i <= 16; ++i) Debug::Log("message " + std::to_string(i));

  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 15u);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(AfterTimestamp(lines[i]), " - Log: message " + std::to_string(i + 2));
}

TEST_F(DebugFileTest, EachLineIsTimeLevelAndMessage) {
  MakeWriter();
  Debug::Log("shown", nullptr);
  Debug::LogWarning("careful");
  Debug::LogError("broken");
  // An empty message still gets its line, which ends in the space after the colon.
  Debug::Log("");

  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(AfterTimestamp(lines[0]), " - Log: shown");
  EXPECT_EQ(AfterTimestamp(lines[1]), " - LogWarning: careful");
  EXPECT_EQ(AfterTimestamp(lines[2]), " - LogError: broken");
  EXPECT_EQ(AfterTimestamp(lines[3]), " - Log: ");
  // Something stands before the level: the date and time.
  EXPECT_GT(lines[0].find(" - Log: "), 0u);
}

TEST_F(DebugFileTest, ADeletedFileIsMadeAgainByTheNextMessage) {
  MakeWriter();
  for (int i = 0; i < 5; ++i) Debug::Log("before");
  std::filesystem::remove(LogFile());

  Debug::Log("after");
  const std::vector<std::string> lines = LogLines();
  // The five earlier messages do not come back, so the writer goes by the file on disk and not by
  // a memory of past lines.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(AfterTimestamp(lines[0]), " - Log: after");
}

TEST_F(DebugFileTest, AFileLongerThanTheLimitLosesItsOldestLines) {
  {
    // The inner scope closes the stream, so all twenty lines are on disk before the writer first
    // looks at the file.
    std::ofstream old(LogFile());
    for (int i = 1; i <= 20; ++i) old << "old " << i << "\r\n";
  }
  testing_support::SetFields(*MakeWriter(), R"({"_maxMessages": 5})");
  Debug::Log("new");

  const std::vector<std::string> lines = LogLines();
  // Twenty old lines and a new one make 21. With a limit of 5 the first 16 go, which leaves old 17
  // to old 20 and the new line.
  ASSERT_EQ(lines.size(), 5u);
  // LogLines cuts at "\n" only, so the comparison also shows that the old "\r" endings are gone
  // after the rewrite.
  EXPECT_EQ(lines[0], "old 17");
  EXPECT_EQ(lines[3], "old 20");
  EXPECT_EQ(AfterTimestamp(lines[4]), " - Log: new");
}

TEST_F(DebugFileTest, ALimitOfOneKeepsOnlyTheNewestLine) {
  testing_support::SetFields(*MakeWriter(), R"({"_maxMessages": 1})");
  Debug::Log("first");
  Debug::Log("second");
  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(AfterTimestamp(lines[0]), " - Log: second");
}

TEST_F(DebugFileTest, ADisabledWriterWritesNothing) {
  DebugFile* writer = MakeWriter();
  writer->SetEnabled(false);
  Debug::Log("hidden");
  EXPECT_FALSE(std::filesystem::exists(LogFile()));

  writer->SetEnabled(true);
  Debug::Log("shown");
  // The hidden message is dropped, not kept for later. Unlike a missing writer, a disabled one
  // does not silence the messages that follow once it is enabled.
  EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(DebugFileTest, AMessageBeforeTheDebugObjectExistsSilencesTheRestOfTheRun) {
  Debug::Log("too early");
  MakeWriter();
  // The writer exists by now, but the failed search of the first message still holds.
  Debug::Log("still silent");
  EXPECT_FALSE(std::filesystem::exists(LogFile()));

  // The next run looks again.
  _engine.reset();
  // The old engine is reset first because make_unique would otherwise build the new one while the
  // old one was still alive.
  _engine = std::make_unique<engine::Engine>();
  MakeWriter();
  Debug::Log("next run");
  EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(DebugFileTest, WithoutAnEngineOrAfterTheWriterIsGoneNothingHappens) {
  DebugFile* writer = MakeWriter();
  Debug::Log("kept");
  engine::GameObject::Destroy(writer->GetGameObject());
  Step();
  Debug::Log("gone");
  _engine.reset();
  Debug::Log("no engine");
  // Only "kept" is in the file: neither the message after the writer's end nor the one without an
  // engine adds a line, and neither call fails.
  EXPECT_EQ(LogLines().size(), 1u);
}

// A data folder where the file cannot be made (here a plain file stands in the
// folder's place, as a read-only or full disk would refuse it): the console is told
// once, with the path and the system's reason, and again only after it worked.
TEST_F(DebugFileTest, AFileThatCannotBeMadeIsToldOnceWithItsPathAndReason) {
  MakeWriter();
  const auto countIn = [](const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
  };
  // Seventeen failing messages in a row, so a count of one shows that the notice is not repeated
  // for each message.
  const auto logSeventeen = [] {
    for (int i = 0; i < 17; ++i) Debug::Log("message " + std::to_string(i));
  };
  std::filesystem::remove_all(_dataDir);
  // The temporary stream closes at the end of the statement. With a plain file in the folder's
  // place, opening the log below it fails with the system's "Not a directory".
  std::ofstream(_dataDir) << "a file where the folder was";

  testing::internal::CaptureStderr();
  logSeventeen();
  std::string console = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countIn(console, "DebugFile - File does not exist!"), 1u) << console;
  EXPECT_NE(console.find(LogFile().string()), std::string::npos) << console;
  EXPECT_NE(console.find("Not a directory"), std::string::npos) << console;
  EXPECT_EQ(countIn(console, "Cannot write"), 0u) << console;

  // The folder is back: the file is made, and a later failure is told again.
  std::filesystem::remove(_dataDir);
  std::filesystem::create_directories(_dataDir);
  Debug::Log("back");
  // One line only: the seventeen messages that failed were lost, not queued. This success is also
  // what lets the next failure be told again.
  EXPECT_EQ(LogLines().size(), 1u);
  std::filesystem::remove_all(_dataDir);
  std::ofstream(_dataDir) << "again";
  testing::internal::CaptureStderr();
  logSeventeen();
  console = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countIn(console, "DebugFile - File does not exist!"), 1u) << console;
  // A real folder is put back so that the fixture can shut the engine down with a usable data
  // path.
  std::filesystem::remove(_dataDir);
  std::filesystem::create_directories(_dataDir);
}

}  // namespace
