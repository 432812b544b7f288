#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/AppSettings.h"
#include "app/PlatformBackends.h"
#include "platform/services/Application.h"

namespace {

// No test touches the player's own data folder: each test starts with an empty folder of
// its own for the save and the log file, removed when it ends. A fixture may choose
// another in its SetUp.
class PrivateDataFolders : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo& test) override {
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests: "Ways/Suite.Case/0"
    std::error_code error;
    std::filesystem::remove_all(_root / name, error);
    engine::Application::SetPersistentDataPath((_root / name).string());
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::error_code error;
    std::filesystem::remove_all(_root, error);
  }

 private:
  // A death test's child program works in its parent's folders, which the parent removes.
  static pid_t Owner() { return GTEST_FLAG_GET(internal_run_death_test).empty() ? ::getpid() : ::getppid(); }

  const std::filesystem::path _root =
      std::filesystem::temp_directory_path() / ("honeyflick-test-data-" + std::to_string(Owner()));
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // No test has a display: the null system (an in-process clipboard, no browser).
  app::AppSettings::Apply();
  app::PlatformBackends::Install(true);
  ::testing::UnitTest::GetInstance()->listeners().Append(new PrivateDataFolders);
  return RUN_ALL_TESTS();
}
