#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// An empty folder for the running test's files, under the test temporary folder. Its name
// holds the process id as well as the test's, because the same test may be running in
// another build or another checkout at the same moment and must not share its files. A
// death test's child program runs the test again and takes its parent's folder.
inline std::filesystem::path ScratchFolder(std::string_view purpose) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const pid_t owner = GTEST_FLAG_GET(internal_run_death_test).empty() ? ::getpid() : ::getppid();
  std::string name = std::string(purpose) + "-" + std::to_string(owner);
  if (test != nullptr) name += std::string("-") + test->test_suite_name() + "." + test->name();
  for (char& c : name)
    if (c == '/') c = '_';  // parameterised tests: "Ways/Suite.Case/0"
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace testing_support
