/*
 * Runs the program's readme command on real folders and checks which file it writes, the title it
 * derives and what it refuses to touch. Each test lays out a folder or a small project under the
 * fixture's _dir, calls Run, and compares the exit code, the output and the files left behind.
 * With a folder argument the page goes to that folder's README.md; without one it goes to
 * docs/credits.md beside the assets folder. Refusals are checked twice over, by exit code 1 and by
 * the state of the files afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/HoneyflickRun.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so comparing with expected text also
// fails when the file is missing.
std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces any earlier content and is closed when the statement ends, so a following Run sees the
// full text. The parent folder must exist already.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// `honeyflick readme` on the shipped credits, store links and sound table.
class ReadmeCommandTest : public HoneyflickRunTest {
 protected:
  // A project folder of that name holding only what the command reads.
  fs::path Project(const std::string& name) const {
    // The name matters to the tests, because the page title comes from it: "honey-flick" gives
    // "Honey Flick". Use a name once per test, since copy_file fails on a file that is already
    // there.
    const fs::path project = _dir / name;
    for (const char* file : {"data/credits.json", "data/sounds.json", "scenes/Game.json"}) {
      fs::create_directories((project / "assets" / file).parent_path());
      fs::copy_file(fs::path(HF_SOURCE_ASSETS_DIR) / file, project / "assets" / file);
    }
    return project;
  }
};

TEST_F(ReadmeCommandTest, AFolderGetsItsREADMETitledAfterItsName) {
  const fs::path folder = _dir / "my-bee-game";
  fs::create_directories(folder);
  // The closing slash leaves the path's last component empty, yet the title must still come from
  // "my-bee-game".
  const RunResult run = Run("readme " + folder.string() + "/");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string page = Read(folder / "README.md");
  // Searching backwards from position 0 can match only at the start, so this asks whether the page
  // begins with that text.
  EXPECT_EQ(page.rfind("# [Fernlattice v2.2.1](", 0), 0u) << page;
  EXPECT_NE(page.find("\n# My Bee Game\n"), std::string::npos) << page;
  EXPECT_NE(
      page.find("| Quicksand Bold | https://fonts.google.com/specimen/Quicksand/ | SIL Open Font License (OFL) | \n"),
      std::string::npos);
  EXPECT_NE(page.find("\n### Development Log\n\nDecember 23, 2026\n\n"), std::string::npos);
  EXPECT_EQ(page.find("Corvell"), std::string::npos) << "none of the game's own clips is in the credit list";

  // A page it wrote is written again; a README someone else wrote only when asked.
  Write(folder / "README.md", page + "an edit below the page\n");
  ASSERT_EQ(Run("readme " + folder.string()).exitCode, 0);
  EXPECT_EQ(Read(folder / "README.md"), page) << "its own page is rewritten";
  // Cuts the page off at its last HTML comment, the mark, to get a page without one.
  const std::string unmarked = page.substr(0, page.rfind("<!--"));
  Write(folder / "README.md", unmarked);
  ASSERT_EQ(Run("readme " + folder.string()).exitCode, 0);
  EXPECT_EQ(Read(folder / "README.md"), page) << "a page written before pages were marked is its own too";
  Write(folder / "README.md", "old text");
  const RunResult refused = Run("readme " + folder.string());
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.output.find("was not written by this command; it is left as it is (--force replaces it)"),
            std::string::npos)
      << refused.output;
  EXPECT_EQ(Read(folder / "README.md"), "old text");
  ASSERT_EQ(Run("readme --force " + folder.string()).exitCode, 0);
  EXPECT_EQ(Read(folder / "README.md"), page) << "replaced when asked";
}

// The places a designer may name the project by: the project's own folder as ".", a
// relative assets folder with its closing slash, a folder that is not there yet.
TEST_F(ReadmeCommandTest, AProjectsOwnReadmeIsKeptAndTheAssetsFolderIsNeverWrittenInto) {
  const fs::path project = Project("honey-flick");
  Write(project / "README.md", "the front page");
  // The cd runs in the same shell as the program, so "." means the project there while the test's
  // own working directory stays as it was.
  const RunResult here = Run("readme .", "cd " + project.string() + "; ");
  EXPECT_EQ(here.exitCode, 1) << here.output;
  EXPECT_EQ(Read(project / "README.md"), "the front page");

  // The parent_path of "assets/" is "assets" itself, so taking it as the project folder would put
  // docs inside the assets. The title must likewise come from the project folder, although the
  // argument never names it.
  const RunResult relative = Run("readme --assets assets/", "cd " + project.string() + "; ");
  EXPECT_EQ(relative.exitCode, 0) << relative.output;
  EXPECT_NE(Read(project / "docs" / "credits.md").find("\n# Honey Flick\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(project / "assets" / "docs")) << "nothing is written into the assets";

  // Neither "new" nor "folder" exists yet; both are made, and the last one gives the title.
  const RunResult made =
      Run("readme " + (_dir / "new" / "folder").string() + " --assets " + (project / "assets").string());
  EXPECT_EQ(made.exitCode, 0) << made.output;
  EXPECT_NE(Read(_dir / "new" / "folder" / "README.md").find("\n# Folder\n"), std::string::npos);
}

TEST_F(ReadmeCommandTest, WithoutAFolderItWritesTheCreditsPageAndLeavesTheFrontPageAlone) {
  const fs::path project = Project("honey-flick");
  Write(project / "README.md", "the front page");
  const RunResult run = Run("--assets " + (project / "assets").string() + " readme");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Read(project / "README.md"), "the front page");
  const std::string page = Read(project / "docs" / "credits.md");
  EXPECT_NE(page.find("\n# Honey Flick\n"), std::string::npos) << page;
}

TEST_F(ReadmeCommandTest, ALinkOrAFileInTheFoldersPlaceIsRefusedAndNothingElseIsWritten) {
  const fs::path folder = _dir / "linked";
  fs::create_directories(folder);
  Write(_dir / "elsewhere.txt", "not yours");
  fs::create_symlink(_dir / "elsewhere.txt", folder / "README.md");
  RunResult run = Run("readme " + folder.string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("is not a plain file"), std::string::npos) << run.output;
  EXPECT_EQ(Read(_dir / "elsewhere.txt"), "not yours");
  // Checked apart from the target's text: replacing the link with a new file would leave
  // elsewhere.txt intact but lose the link.
  EXPECT_TRUE(fs::is_symlink(folder / "README.md"));

  Write(_dir / "a-file", "not a folder");
  run = Run("readme " + (_dir / "a-file").string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("is not a folder and cannot be made"), std::string::npos) << run.output;
  EXPECT_EQ(Read(_dir / "a-file"), "not a folder");
}

TEST_F(ReadmeCommandTest, BrokenCreditsAreReportedWithTheirPlaceAndNothingIsWritten) {
  const fs::path project = Project("broken");
  // Replace changes only the first match, which is why the expected place is entry 0 of the
  // development log. Both faults are put in before a single run, and each must be reported, so
  // reading cannot stop at the first.
  Replace(project / "assets/data/credits.json", "\"Year\": 2026", "\"Year\": 2018");
  Replace(project / "assets/data/credits.json", "\"SIL_OpenFontLicense\"", "\"SIL\"");
  const RunResult run = Run("--assets " + (project / "assets").string() + " readme");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("data/credits.json: /FontAssetList/1/License: \"SIL\" is not one of"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("data/credits.json: /DevelopmentLogList/0/Year:"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(project / "docs" / "credits.md"));
}

}  // namespace
}  // namespace app_test
