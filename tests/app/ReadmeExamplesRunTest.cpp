#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "HoneyflickRun.h"

namespace {

// The README's own examples, run as a newcomer runs them from the project folder: every
// line of its code blocks that starts with "build/", in order, in a folder that holds a
// fresh copy of the assets and the program at build/honeyflick (nothing of the source
// tree is touched). Runs in a window (the
// recording and its replay) are closed as a player closes them, with Ctrl+C after a few
// seconds; every run plays in a data folder of the test's own, never the player's.
class ReadmeExamplesRunTest : public app_test::HoneyflickRunTest {
 protected:
  struct Block {
    std::string language;
    std::vector<std::string> lines;
  };

  static std::vector<Block> CodeBlocks() {
    std::ifstream in(std::filesystem::path(HF_SOURCE_ASSETS_DIR).parent_path() / "README.md");
    std::vector<Block> blocks;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
      if (line.rfind("```", 0) == 0) {
        if (!inside) blocks.push_back({line.substr(3), {}});
        inside = !inside;
      } else if (inside) {
        blocks.back().lines.push_back(line);
      }
    }
    return blocks;
  }

  // The command of a line, without its comment.
  static std::string Command(const std::string& line) {
    const size_t comment = line.find("  #");
    std::string command = line.substr(0, comment);
    while (!command.empty() && command.back() == ' ') command.pop_back();
    return command;
  }

  // The project as a fresh clone has it, with the program built.
  std::filesystem::path MakeProject() const {
    const std::filesystem::path project = _dir / "project";
    std::filesystem::create_directories(project / "build");
    // The assets beside the program, which it takes before the source tree's: what the
    // examples write (the store links, the credits page) stays in this copy.
    std::filesystem::copy(HF_SOURCE_ASSETS_DIR, project / "build" / "assets", std::filesystem::copy_options::recursive);
    // Linked, not copied: the program finds its assets beside its own file.
    std::filesystem::create_hard_link(HF_HONEYFLICK_EXE, project / "build" / "honeyflick");
    const std::filesystem::path bench = std::filesystem::path(HF_HONEYFLICK_EXE).parent_path() / "bench";
    if (std::filesystem::exists(bench)) std::filesystem::create_directory_symlink(bench, project / "build" / "bench");
    return project;
  }

  app_test::RunResult Shell(const std::filesystem::path& project, const std::string& command) const {
    const std::filesystem::path out = _dir / "shell-output.txt";
    const std::string line = "cd '" + project.string() + "' && env XDG_DATA_HOME='" + (_dir / "xdg").string() +
                             "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + command + " > '" + out.string() +
                             "' 2>&1";
    const int status = std::system(line.c_str());
    app_test::RunResult result;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
  }
};

TEST_F(ReadmeExamplesRunTest, EveryBuildCommandOfTheReadmeRunsAsWritten) {
  const std::filesystem::path project = MakeProject();
  std::vector<std::string> commands;
  for (const Block& block : CodeBlocks()) {
    // The script example is the play.json its headless example plays.
    if (block.language == "json") {
      std::ofstream script(project / "play.json");
      for (const std::string& line : block.lines) script << line << "\n";
    }
    for (const std::string& line : block.lines)
      if (line.rfind("build/", 0) == 0) commands.push_back(Command(line));
  }
  ASSERT_GE(commands.size(), 10u) << "the README's examples were found";
  const bool benchmarksBuilt = std::filesystem::exists(project / "build" / "bench");
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    if (command.rfind("build/bench/", 0) == 0 && !benchmarksBuilt) continue;  // a build without benchmarks
    const bool window =
        command.find("--headless") == std::string::npos &&
        (command.find("--record") != std::string::npos || command.find("--replay") != std::string::npos);
    // A window loads the system's graphics drivers, which keep allocations past the end
    // of the process from libraries already unloaded (nothing the leak check can name);
    // the headless runs of the same program keep the check.
    const std::string prefix = window ? "ASAN_OPTIONS=detect_leaks=0 timeout --preserve-status -s INT 4 " : "";
    const app_test::RunResult run = Shell(project, prefix + command);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("nothing is tapped"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no such input field"), std::string::npos) << run.output;
  }
  // What the examples say they make.
  for (const char* made : {"state.json", "last.png", "f560.png", "state-560.json", "game.jsonl", "end.json", "end.png",
                           "build/docs/credits.md", "FOLDER/README.md"})
    EXPECT_TRUE(std::filesystem::exists(project / made)) << made;
  const auto read = [&](const char* name) {
    std::ifstream in(project / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  EXPECT_NE(read("state.json").find("\"activeUI\": \"MainMenu\""), std::string::npos)
      << "the first example meets the menu";
  EXPECT_NE(read("state-560.json").find("\"activeUI\": \"Tutorial\""), std::string::npos)
      << "the script's Play opens a new player's tutorial";
  EXPECT_NE(read("game.jsonl").find("\"end\""), std::string::npos) << "the recording was closed whole";
}

}  // namespace
