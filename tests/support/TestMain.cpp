#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/services/Application.h"

namespace {

// No test touches the player's own data folder: each test starts with an empty folder of
// its own for the save and the log file, removed when it ends. A fixture may choose
// another in its SetUp.
class PrivateDataFolders : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo& test) override {
    _folder = std::filesystem::temp_directory_path() / ("honeyflick-test-data-" + std::to_string(::getpid())) /
              (std::string(test.test_suite_name()) + "." + test.name());
    std::error_code error;
    std::filesystem::remove_all(_folder, error);
    engine::Application::SetPersistentDataPath(_folder.string());
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::error_code error;
    std::filesystem::remove_all(_folder.parent_path(), error);
  }

 private:
  std::filesystem::path _folder;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new PrivateDataFolders);
  return RUN_ALL_TESTS();
}
