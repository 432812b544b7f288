#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace app_test {

// What a run of the real honeyflick program gave: its exit code (128 + the signal when
// a signal ended it) and everything it wrote to the standard output and error streams.
struct RunResult {
  int exitCode = -1;
  std::string output;
};

// A folder of its own per test, removed afterwards, and a way to run the built program.
class HoneyflickRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    _dir = std::filesystem::temp_directory_path() /
           ("hf-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  // Runs `honeyflick <arguments>` through the shell; `before` runs first in the same
  // shell (such as "ulimit -f 1;").
  RunResult Run(const std::string& arguments, const std::string& before = "") const {
    const std::filesystem::path out = _dir / "run-output.txt";
    const std::string command =
        before + std::string(HF_HONEYFLICK_EXE) + " " + arguments + " > " + out.string() + " 2>&1";
    const int status = std::system(command.c_str());
    RunResult result;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
  }

  // A copy of the game's assets to break; returns its folder.
  std::filesystem::path CopyOfAssets() const {
    const std::filesystem::path copy = _dir / "assets";
    std::filesystem::copy(HF_SOURCE_ASSETS_DIR, copy, std::filesystem::copy_options::recursive);
    return copy;
  }

  static void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    const size_t at = content.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    content.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << content;
  }

  std::string Path(const std::string& name) const { return (_dir / name).string(); }

  std::filesystem::path _dir;
};

}  // namespace app_test
