/*
 * Checks that requests made through Application, Clipboard and OnScreenKeyboard arrive at the
 * installed SystemServices, and that its answers and failures come back. The fixture hands a
 * RecordingSystem to Application and keeps a plain pointer to it, so a test can read what arrived
 * or change the next answer. Warnings and errors gather in a list where the tests look for failure
 * reasons. The backend is shared by the whole process, so TearDown installs a NullSystemServices
 * again. The last tests use NullSystemServices directly, with environment variables replaced for
 * one scope at a time.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/LogStream.h"
#include "platform/render/Screen.h"
#include "platform/services/Application.h"
#include "platform/services/null/NetworkInterfaces.h"
#include "platform/services/null/NullSystemServices.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/OnScreenKeyboard.h"

namespace {

using engine::Application;

// A window's system as the game sees it: every request is noted, and opening an
// address fails when told to.
class RecordingSystem final : public engine::SystemServices {
 public:
  bool HasDisplay() const override { return true; }
  void RequestQuit() override { ++quits; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  std::string ClipboardText() override { return clipboard; }
  void StartTextInput(const engine::Rect& area) override { textArea = area; }
  void StopTextInput() override { textArea.reset(); }
  NetworkReachability InternetReachability() override { return network; }
  void Vibrate() override { ++vibrations; }
  // The address is noted before the outcome is decided, so an attempt that fails still shows that
  // it got as far as the system.
  bool OpenUrl(const std::string& url, std::string& error) override {
    opened.push_back(url);
    if (failOpening) error = "no browser here";
    return !failOpening;
  }
  // Fails on each call with a fixed reason, which the data folder test then looks for in the log.
  std::string PrivateDataFolder(std::string_view, std::string& error) override {
    error = "read-only home";
    return {};
  }

  int quits = 0;
  std::string clipboard;
  std::optional<engine::Rect> textArea;
  std::vector<std::string> opened;
  bool failOpening = false;
  NetworkReachability network = NetworkReachability::ReachableViaCarrierDataNetwork;
  int vibrations = 0;
};

class SystemServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto system = std::make_unique<RecordingSystem>();
    // The pointer is taken before the move, since `system` is null afterwards. Application owns
    // the object from then on, so `_system` must not be used once another backend is installed.
    _system = system.get();
    Application::SetSystemServices(std::move(system));
    _token = engine::LogStream::Subscribe([this](engine::LogType type, std::string_view message, std::string_view) {
      // Plain lines are dropped, so an empty `_problems` means that nothing worse than a message
      // was logged.
      if (type != engine::LogType::Log) _problems.emplace_back(message);
    });
  }
  void TearDown() override {
    // The subscriber holds `this`, so it has to go before the fixture does.
    engine::LogStream::Unsubscribe(_token);
    Application::SetSystemServices(std::make_unique<engine::NullSystemServices>());
    Application::ResetRunState();
  }

  RecordingSystem* _system = nullptr;
  std::vector<std::string> _problems;
  int _token = 0;
};

TEST_F(SystemServicesTest, TheGameReachesTheWindowsSystemOnlyThroughTheInstalledBackend) {
  EXPECT_FALSE(Application::IsHeadless()) << "a backend with a display makes a run with a display";

  engine::Clipboard::SetText("HONEY-1234");
  EXPECT_EQ(_system->clipboard, "HONEY-1234");
  // Written straight into the backend, behind the clipboard's back: a Clipboard that merely
  // remembered its own last SetText would still answer HONEY-1234.
  _system->clipboard = "pasted from elsewhere";
  EXPECT_EQ(engine::Clipboard::GetText(), "pasted from elsewhere");

  // The field at the bottom of a 450 x 800 screen: 100 px up, 50 px tall.
  engine::Screen::Reset();
  engine::OnScreenKeyboard::Show(engine::Rect(20, 100, 300, 50));
  ASSERT_TRUE(_system->textArea.has_value());
  // The field's top edge is 100 + 50 = 150 px above the bottom, which is 800 - 150 = 650 px below
  // the top. The x and the size stay as they were.
  EXPECT_EQ(*_system->textArea, engine::Rect(20, 650, 300, 50)) << "the system measures from the top";
  engine::OnScreenKeyboard::Hide();
  EXPECT_FALSE(_system->textArea.has_value());

  Application::Quit();
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(_system->quits, 1);

  // The count belongs to Application and not to this fixture, so the test compares against the
  // value it starts from instead of against zero.
  const int counted = Application::VibrationCount();
  Application::Vibrate();
  EXPECT_EQ(_system->vibrations, 1);
  EXPECT_EQ(Application::VibrationCount(), counted + 1) << "and counted, for tests and tools to read";
}

TEST_F(SystemServicesTest, TheNetworkIsTheSystemsUnlessTheRunFixedIt) {
  using Reachability = Application::NetworkReachability;
  EXPECT_EQ(Application::InternetReachability(), Reachability::ReachableViaCarrierDataNetwork);
  // Changed after the first question, so an answer kept from that question would be caught here.
  _system->network = Reachability::NotReachable;
  EXPECT_EQ(Application::InternetReachability(), Reachability::NotReachable) << "asked again each time";
  // A replay fixes the answer its recording saw, whatever the machine says now.
  Application::SetInternetReachabilityOverride(Reachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Application::InternetReachability(), Reachability::ReachableViaLocalAreaNetwork);
  // Taking the override away brings back the backend's NotReachable, set above. It also leaves no
  // fixed answer behind for a later test.
  Application::SetInternetReachabilityOverride(std::nullopt);
  EXPECT_EQ(Application::InternetReachability(), Reachability::NotReachable);
}

TEST_F(SystemServicesTest, AnAddressIsCheckedBeforeTheSystemSeesItAndItsFailureIsReported) {
  // `failOpening` is still false here, so the refusal has to come from Application and not from
  // the backend.
  EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
  EXPECT_TRUE(_system->opened.empty()) << "a refused address never reaches the browser";

  EXPECT_TRUE(Application::OpenURL("https://example.com/honey"));
  _system->failOpening = true;
  EXPECT_FALSE(Application::OpenURL("https://example.com/bees"));
  // The failed address is listed too, since it did reach the system; the refused file address is
  // not.
  EXPECT_EQ(_system->opened, (std::vector<std::string>{"https://example.com/honey", "https://example.com/bees"}));
  // Asserted, not just expected, because back() on an empty vector is undefined.
  ASSERT_FALSE(_problems.empty());
  EXPECT_NE(_problems.back().find("no browser here"), std::string::npos) << _problems.back();
}

TEST_F(SystemServicesTest, ADataFolderTheSystemCannotGiveFallsBackToTheWorkingFolderWithALogLine) {
  const std::string previous = Application::PersistentDataPath();
  Application::SetPersistentDataPath("");
  // The backend's PrivateDataFolder gives no folder, so the working folder takes its place and the
  // reason it gave goes to the log.
  EXPECT_EQ(Application::PersistentDataPath(), ".");
  ASSERT_FALSE(_problems.empty());
  EXPECT_NE(_problems.back().find("read-only home"), std::string::npos) << _problems.back();
  Application::SetPersistentDataPath(previous);
}

TEST_F(SystemServicesTest, WithoutAnyBackendNothingIsPretendedDone) {
  // This replaces the recording backend, so `_system` is not touched in the rest of the test.
  Application::SetSystemServices(nullptr);
  EXPECT_TRUE(Application::IsHeadless());
  engine::Clipboard::SetText("lost");
  EXPECT_EQ(engine::Clipboard::GetText(), "");
  EXPECT_FALSE(_problems.empty()) << "the missing clipboard is named";
  std::string error;
  // Services() can still be called with no backend installed: what it returns refuses with a
  // reason.
  EXPECT_TRUE(Application::Services().PrivateDataFolder("Honey Flick", error).empty());
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Application::InternetReachability(), Application::NetworkReachability::NotReachable);
}

// Sets an environment variable for one scope (nullptr unsets it).
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : _name(name) {
    // Copied at once, because a later setenv may overwrite what getenv points to. A variable that
    // was not set leaves `_old` without a value, which differs from one set to nothing.
    if (const char* old = std::getenv(name)) _old = old;
    // The 1 lets setenv replace an existing value; with 0 the old one would stay.
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnvironment() { _old ? ::setenv(_name.c_str(), _old->c_str(), 1) : ::unsetenv(_name.c_str()); }

 private:
  std::string _name;
  std::optional<std::string> _old;
};

TEST(NullSystemServicesTest, PrivateFilesGoWhereTheDesktopKeepsThemAndTheFolderIsMade) {
  // The process id keeps two test runs on one machine from sharing this folder and deleting it
  // under each other.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("hf-null-system-" + std::to_string(::getpid()));
  // Named strings, because the cases below keep bare pointers into them.
  const std::string xdg = (root / "xdg").string(), home = (root / "home").string();
  struct Case {
    // nullptr stands for a variable that is not set at all.
    const char* xdgDataHome;
    const char* home;
    std::string expected;  // empty: there is no folder
  };
  // An absolute XDG_DATA_HOME wins, a relative one is passed over in favour of HOME, and with
  // neither variable there is no folder.
  const Case cases[] = {
      {xdg.c_str(), home.c_str(), xdg + "/Honey Flick"},
      {"relative/share", home.c_str(), home + "/.local/share/Honey Flick"},
      {nullptr, home.c_str(), home + "/.local/share/Honey Flick"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // Both variables get their old values back at the end of each pass, so no case sees the one
    // before it.
    ScopedEnvironment xdgVariable("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnvironment homeVariable("HOME", c.home);
    engine::NullSystemServices system;
    std::string error;
    const std::string folder = system.PrivateDataFolder("Honey Flick", error);
    EXPECT_EQ(folder, c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(no XDG_DATA_HOME)");
    if (c.expected.empty())
      EXPECT_FALSE(error.empty());
    else
      EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
  }
  std::filesystem::remove_all(root);

  engine::NullSystemServices system;
  system.SetClipboardText("kept in the process");
  EXPECT_EQ(system.ClipboardText(), "kept in the process");
}

TEST(NullSystemServicesTest, TheDesktopsOwnNetworkIsReadAndAVibrationIsALogLine) {
  engine::NullSystemServices system;
  // Compared with the function's own answer, since the real one depends on the machine running the
  // test.
  EXPECT_EQ(system.InternetReachability(), engine::NetworkInterfaces::Reachability());
  std::vector<std::string> lines;
  const int token = engine::LogStream::Subscribe(
      [&](engine::LogType, std::string_view message, std::string_view) { lines.emplace_back(message); });
  system.Vibrate();
  // Unsubscribed before the assertion, which may leave the test early while the subscriber still
  // refers to `lines`.
  engine::LogStream::Unsubscribe(token);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Vibrate"), std::string::npos) << lines[0];
}

}  // namespace
