/*
 * Checks what the application offers to the whole process: the data folder, its names, opening
 * addresses, quitting, vibration, reachability and the report for an exception nobody caught. All
 * of it is static state, so the fixture clears it before each test and undoes the overrides after
 * it. In headless mode an address is recorded instead of opened, which lets the tests inspect the
 * list. The tests that end the program do so in a child process, so the hooks and subscribers they
 * install do not reach the others.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/LogStream.h"
#include "platform/services/Application.h"
#include "support/ScratchFolder.h"

namespace {

using engine::Application;

// The throw itself is ordinary; it turns into the end of the program only on leaving the noexcept
// function below.
void ThrowFromTheHive() { throw std::runtime_error("the hive fell over"); }
// Nothing catches what this throws: the program ends through std::terminate.
void ThrowPastEveryCatch() noexcept { ThrowFromTheHive(); }

// The data path is saved first and put back last-known, so a test may point it at a scratch folder
// and delete that folder.
class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _previousDataPath = Application::PersistentDataPath();
    Application::SetHeadless(true);
    Application::ClearOpenedURLs();
    Application::ClearQuitRequest();
  }
  void TearDown() override {
    Application::SetPersistentDataPath(_previousDataPath);
    // An empty optional removes the override, which is not the same as setting it to false.
    Application::SetHeadless(std::nullopt);
    Application::SetInternetReachabilityOverride(std::nullopt);
    Application::ClearOpenedURLs();
    Application::ClearQuitRequest();
  }
  std::string _previousDataPath;
};

TEST_F(ApplicationTest, TheDataFolderCanBeChosenAndIsMadeWhenMissing) {
  EXPECT_FALSE(Application::PersistentDataPath().empty());
  EXPECT_NE(Application::PersistentDataPath().back(), '/') << "the save file's name is appended with its own slash";
  const auto folder = testing_support::ScratchFolder("honeyflick-data-dir") / "nested";
  // Removes the parent as well, so two levels are missing and both have to be created.
  std::filesystem::remove_all(folder.parent_path());
  Application::SetPersistentDataPath(folder.string() + "/");
  // The trailing slash that was passed in is dropped, because callers add their own.
  EXPECT_EQ(Application::PersistentDataPath(), folder.string());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  std::filesystem::remove_all(folder.parent_path());
}

TEST_F(ApplicationTest, TheGameNamesItselfAndItsPlatform) {
  EXPECT_EQ(Application::ProductName(), "Honey Flick");
  EXPECT_FALSE(Application::Version().empty());
  EXPECT_NE(Application::Platform(), Application::RuntimePlatform::Unknown);
  EXPECT_EQ(Application::PlatformName(Application::RuntimePlatform::Android), "Android");
  EXPECT_TRUE(std::filesystem::is_directory(Application::DataPath() + "/audio")) << Application::DataPath();
}

TEST_F(ApplicationTest, HeadlessRunsRecordTheAddressesTheyWouldOpen) {
  EXPECT_TRUE(Application::OpenURL("https://example.com/store?id=honeyflick"));
  EXPECT_TRUE(Application::OpenURL("market://details?id=honeyflick"));
  // Addresses are kept in the order they were opened, so the first one can be checked by index.
  ASSERT_EQ(Application::OpenedURLs().size(), 2u);
  EXPECT_EQ(Application::OpenedURLs()[0], "https://example.com/store?id=honeyflick");
}

TEST_F(ApplicationTest, OnlyWebMailAndStoreAddressesAreOpened) {
  // Besides foreign schemes and plain paths, the list has an https address with no host, one with
  // a line break inside, and an empty text.
  for (const char* refused : {"file:///etc/passwd", "--help", "javascript:alert(1)", "/usr/bin/xterm", "https://",
                              "https://example.com/\nsecond", ""})
    EXPECT_FALSE(Application::OpenURL(refused)) << refused;
  // A refused address is not recorded either.
  EXPECT_TRUE(Application::OpenedURLs().empty());
  EXPECT_TRUE(Application::OpenURL("HTTPS://example.com")) << "the scheme's case does not matter";
}

TEST_F(ApplicationTest, QuitVibrationAndReachabilityAreSeenByTheGame) {
  EXPECT_FALSE(Application::QuitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::QuitRequested());

  // The fixture does not reset this count, so only the difference is checked.
  const int before = Application::VibrationCount();
  Application::Vibrate();
  EXPECT_EQ(Application::VibrationCount(), before + 1);

  Application::SetInternetReachabilityOverride(Application::NetworkReachability::NotReachable);
  EXPECT_EQ(Application::InternetReachability(), Application::NetworkReachability::NotReachable);
  Application::SetInternetReachabilityOverride(std::nullopt);
  const auto real = Application::InternetReachability();
  EXPECT_NE(real, Application::NetworkReachability::ReachableViaCarrierDataNetwork) << "a desktop has no carrier";
}

TEST_F(ApplicationTest, AnUnhandledExceptionIsReportedOnTheLogStreamBeforeTheProgramEnds) {
  // This style runs the test program anew for the child instead of carrying on from a fork of the
  // running one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Application::InstallUnhandledExceptionHook();
        engine::LogStream::Subscribe([](engine::LogType type, std::string_view message, std::string_view trace) {
          // The child reports on stderr, which is the text EXPECT_DEATH matches. The message is
          // printed with its length because a string_view need not end in a zero, and an opening
          // bracket in the trace is taken as the sign of a frame.
          if (type == engine::LogType::Exception)
            std::fprintf(stderr, "reported: %.*s | trace has frames: %s\n", static_cast<int>(message.size()),
                         message.data(), trace.find('(') != std::string_view::npos ? "yes" : "no");
        });
        ThrowPastEveryCatch();
      },
      "reported: std::runtime_error: the hive fell over \\| trace has frames: yes");
}

}  // namespace

namespace {

// A global because a terminate handler is a plain function and cannot capture anything. It is set
// before the throw, in the child process.
std::terminate_handler gHookBelow = nullptr;

// Another hook set over the application's, which reports on its own and hands on.
[[noreturn]] void ReportingHookAbove() {
  engine::LogStream::Emit(engine::LogType::Exception, "reported above");
  gHookBelow();
  // Reached only if the hook below returns; a terminate handler must not return.
  std::abort();
}

TEST(ApplicationHookTest, AHookSetAboveReportsAloneSoNothingIsReportedTwice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A second report ends the program with code 2 instead of the abort that should end it.
  EXPECT_EXIT(
      {
        Application::InstallUnhandledExceptionHook();
        gHookBelow = std::set_terminate(&ReportingHookAbove);
        static int reports = 0;
        engine::LogStream::Subscribe([](engine::LogType type, std::string_view message, std::string_view) {
          if (type != engine::LogType::Exception) return;
          // The count goes up before the check that follows: the first report prints 1 and carries
          // on, a second would print 2 and leave at once. It would then end with a code and not
          // with SIGABRT, and the test would fail.
          std::fprintf(stderr, "report %d: %.*s\n", ++reports, static_cast<int>(message.size()), message.data());
          if (reports > 1) std::_Exit(2);
        });
        ThrowPastEveryCatch();
      },
      ::testing::KilledBySignal(SIGABRT), "report 1: reported above");
}

}  // namespace
