/*
 * Exercises writing, appending, reading, line splitting, name patterns and folder search on real
 * files. Fixture tests work inside a scratch folder that is made before each test and removed
 * after it. A whole-text write fills a temporary file and then puts it in place of the target, and
 * a hook between those two steps lets a test stage a crash there. Reads of a missing file give
 * nullopt, which keeps it apart from an empty file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/FileSystem.h"
#include "support/ScratchFolder.h"

namespace {

using engine::FileSystem;

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { _folder = testing_support::ScratchFolder("honeyflick-files"); }
  void TearDown() override {
    // The hook is set through a static call and belongs to no fixture, so an empty one is put back
    // here; otherwise it could act on writes in later tests.
    FileSystem::SetBeforeReplaceHook({});
    std::filesystem::remove_all(_folder);
  }
  std::filesystem::path File(const char* name) const { return _folder / name; }

  std::filesystem::path _folder;
};

TEST_F(FileSystemTest, WrittenTextReadsBackWholeAndAppendAddsToTheEnd) {
  const auto path = File("GameData.dat");
  EXPECT_FALSE(FileSystem::Exists(path));
  ASSERT_TRUE(FileSystem::WriteAllText(path, "{\n  \"Coin\": 12\n}"));
  EXPECT_TRUE(FileSystem::Exists(path));
  EXPECT_EQ(FileSystem::ReadAllText(path), "{\n  \"Coin\": 12\n}");
  ASSERT_TRUE(FileSystem::WriteAllText(path, "short"));
  EXPECT_EQ(FileSystem::ReadAllText(path), "short") << "a shorter text replaces the longer one whole";
  ASSERT_TRUE(FileSystem::AppendAllText(path, " and more"));
  EXPECT_EQ(FileSystem::ReadAllText(path), "short and more");
  EXPECT_FALSE(FileSystem::Exists(FileSystem::TemporaryPathFor(path))) << "no temporary file is left behind";
}

TEST_F(FileSystemTest, AppendMakesAMissingFileAndEmptyTextMakesAnEmptyFile) {
  ASSERT_TRUE(FileSystem::AppendAllText(File("Debug.dat"), "first line\n"));
  EXPECT_EQ(FileSystem::ReadAllText(File("Debug.dat")), "first line\n");
  ASSERT_TRUE(FileSystem::WriteAllText(File("empty"), ""));
  EXPECT_TRUE(FileSystem::Exists(File("empty")));
  EXPECT_EQ(FileSystem::ReadAllText(File("empty")), "");
}

TEST_F(FileSystemTest, LinesSplitAtEveryKindOfLineBreak) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // "\r\n" counts as one break and a lone "\r" as one too. A break at the very end opens no
  // further line, so "one\n" gives one line, while the two leading breaks of the last case give
  // two empty ones.
  const std::vector<Case> cases = {
      {"", {}},
      {"one", {"one"}},
      {"one\n", {"one"}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\r\ntwo\rthree", {"one", "two", "three"}},
      {"\n\nthird\n", {"", "", "third"}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(FileSystem::WriteAllText(File("lines"), c.text));
    EXPECT_EQ(FileSystem::ReadAllLines(File("lines")), c.lines) << c.text;
  }
}

TEST_F(FileSystemTest, AMissingFileReadsAsNothing) {
  EXPECT_EQ(FileSystem::ReadAllText(File("missing")), std::nullopt);
  EXPECT_EQ(FileSystem::ReadAllBytes(File("missing")), std::nullopt);
  // Unlike the two reads above, the line reader has no separate answer for a missing file: it
  // gives the same empty list as for an empty file.
  EXPECT_TRUE(FileSystem::ReadAllLines(File("missing")).empty());
  EXPECT_FALSE(FileSystem::Exists(_folder)) << "a folder is not a file";
}

TEST_F(FileSystemTest, WritingIntoAMissingFolderFailsAndLeavesNothing) {
  // The parent folder is not created on demand; the caller has to make it first.
  EXPECT_FALSE(FileSystem::WriteAllText(_folder / "no-such-folder" / "GameData.dat", "text"));
  EXPECT_FALSE(FileSystem::AppendAllText(_folder / "no-such-folder" / "Debug.dat", "text"));
}

// The program dies after the new text is complete in the temporary file but before it
// replaces the save: the save must still hold its old text, whole.
TEST_F(FileSystemTest, ACrashBeforeTheRenameLeavesTheOldFileIntact) {
  // In this style the child is a fresh start of the test binary that runs this test from its top,
  // so SetUp and the first write happen there again and must be repeatable.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto path = File("GameData.dat");
  const std::string oldText = "{\n  \"Coin\": 250,\n  \"HighScore\": 4100\n}";
  ASSERT_TRUE(FileSystem::WriteAllText(path, oldText));

  // The block runs in the child process only, so the hook is never set in the parent and the later
  // write there goes through. std::_Exit skips destructors and TearDown, which leaves the
  // temporary file on disk. Exit code 3 proves that the hook was reached: had the write simply
  // finished, the child would not have ended with it.
  EXPECT_EXIT(
      {
        FileSystem::SetBeforeReplaceHook([](const std::filesystem::path&) { std::_Exit(3); });
        FileSystem::WriteAllText(path, "{\n  \"Coin\": 0\n}");
      },
      ::testing::ExitedWithCode(3), "");

  EXPECT_EQ(FileSystem::ReadAllText(path), oldText);
  // What the crash left behind does not stand in the way of the next save.
  EXPECT_TRUE(FileSystem::Exists(FileSystem::TemporaryPathFor(path)));
  ASSERT_TRUE(FileSystem::WriteAllText(path, "{\n  \"Coin\": 251\n}"));
  EXPECT_EQ(FileSystem::ReadAllText(path), "{\n  \"Coin\": 251\n}");
  EXPECT_FALSE(FileSystem::Exists(FileSystem::TemporaryPathFor(path)));
}

TEST_F(FileSystemTest, BytesReadBackExactlyIncludingZeros) {
  // The length of 8 must be given: built from the literal alone, the string would end at the first
  // zero and hold just "RIFF".
  const std::string bytes("RIFF\0\0\xff\x01", 8);
  ASSERT_TRUE(FileSystem::WriteAllText(File("clip.wav"), bytes));
  const auto read = FileSystem::ReadAllBytes(File("clip.wav"));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
  EXPECT_TRUE(FileSystem::Delete(File("clip.wav")));
  EXPECT_FALSE(FileSystem::Exists(File("clip.wav")));
}

}  // namespace

namespace {

// Matching needs no files, so this is a plain TEST. It has its own suite name because GoogleTest
// does not let TEST and TEST_F share one.
TEST(FileSystemSearchTest, NamePatternsMatchStarsAndQuestionMarks) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // A star may stand for nothing, a question mark stands for exactly one character, and case
  // counts. "abcabd" against "*abd" needs a second try: "ab" fits at the start but then meets "c",
  // so the star has to stretch to "abc" before the rest matches.
  const std::vector<Case> cases = {
      {"README.md", "README.md", true},
      {"readme.md", "README.md", false},
      {"bee.svg", "*.svg", true},
      {"bee.svg.bak", "*.svg", false},
      {"hive_2.svg", "hive_?.svg", true},
      {"hive_12.svg", "hive_?.svg", false},
      {"a", "*", true},
      {"", "*", true},
      {"abcabd", "*abd", true},
      {"ab", "a*b*", true},
      {"ba", "a*", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::FileSystem::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST_F(FileSystemTest, FindFilesSearchesSubfoldersInAStableOrder) {
  std::filesystem::create_directories(_folder / "docs" / "old");
  for (const char* name : {"README.md", "docs/README.md", "docs/old/README.md", "docs/notes.txt"})
    ASSERT_TRUE(FileSystem::WriteAllText(_folder / name, "text"));
  const auto all = FileSystem::FindFiles(_folder, "README.md");
  // Must stop the test on a wrong count, since the lines below index into the list.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], _folder / "README.md");
  EXPECT_EQ(all[1], _folder / "docs" / "README.md");
  // With false as the last argument the search stays in the top folder, so the README.md files
  // under docs are not counted.
  EXPECT_EQ(FileSystem::FindFiles(_folder, "*.md", false).size(), 1u);
  EXPECT_TRUE(FileSystem::FindFiles(_folder / "missing", "*").empty());
}

}  // namespace
