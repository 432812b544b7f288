#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/EnumNames.h"
#include "platform/services/SystemServices.h"

namespace engine {

// What the game asks of the application it runs in: where its private files go, who
// and what it is, the browser, quitting, the network and vibration.
//
// It reaches the system through the SystemServices backend the program installs before
// its engine (SetSystemServices). Runs without a display (headless, offscreen, tests)
// open no browser: every URL the game asks to open is recorded in OpenedURLs(), in any
// run. Every vibration asked for is counted, in any run, as well as handed to the system.
class Application {
 public:
  enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, Unknown };
  HF_DESCRIBE_NESTED_ENUM(RuntimePlatform, LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, Unknown)
  using NetworkReachability = SystemServices::NetworkReachability;

  // The private data folder, without a trailing separator ("/GameData.dat" is appended
  // to it). The platform's own folder for the game unless one was set (--data-dir).
  static const std::string& PersistentDataPath();
  // Uses `path` from now on (made if missing); an empty path goes back to the
  // platform's folder.
  static void SetPersistentDataPath(std::string path);

  // The game's data folder (its assets), without a trailing separator; its parent is
  // the project's folder in a source checkout.
  static std::string DataPath();

  // The version the game was built as ("0.1.0").
  static std::string_view Version();
  // The game's name (the app's setting), which also names its data folder. Kept across
  // engines; set it before the data folder is first asked for.
  static std::string_view ProductName() { return ProductNameStore(); }
  static void SetProductName(std::string name) { ProductNameStore() = std::move(name); }
  static RuntimePlatform Platform();
  // Fixes the platform the game is told it runs on (tests of a phone's ways); nullopt
  // gives the build's own again.
  static void SetPlatformOverride(std::optional<RuntimePlatform> platform) { _platformOverride = platform; }
  static std::string_view PlatformName(RuntimePlatform platform);
  static bool IsMobilePlatform() {
    return Platform() == RuntimePlatform::Android || Platform() == RuntimePlatform::IPhonePlayer;
  }

  // Opens a web or store address in the system's browser. Only http, https, mailto and
  // the two stores' schemes are opened; anything else is refused with a log line, so a
  // link from outside can never start a program or open a local file. False when refused
  // or when the platform could not open it.
  static bool OpenURL(std::string_view url);
  static const std::vector<std::string>& OpenedURLs() { return _openedURLs; }
  static void ClearOpenedURLs() { _openedURLs.clear(); }

  // The system backend: the SDL one in a window, the null one without a display. Kept
  // across engines, like the data folder. Until a program installs one, every request
  // fails with a log line (nothing is opened, copied or stored).
  static void SetSystemServices(std::unique_ptr<SystemServices> services);
  static SystemServices& Services();

  // Asks the run loop to end after the current frame (a window also gets a quit event).
  static void Quit();
  static bool QuitRequested() { return _quitRequested; }
  static void ClearQuitRequest() { _quitRequested = false; }
  // What one run leaves behind (a quit request, opened addresses, vibrations, a
  // reachability or platform override) goes; the data folder and the headless switch, which the
  // program sets before its engine, stay.
  static void ResetRunState() {
    _openedURLs.clear();
    _quitRequested = false;
    _vibrationCount = 0;
    _reachabilityOverride.reset();
    _platformOverride.reset();
  }

  // Whether the device has a network it could reach the internet through, as the
  // system backend sees it (on desktop: an interface that is up and has an address
  // other than loopback or link-local).
  static NetworkReachability InternetReachability();
  // Fixes the answer (tests, or a headless run that must not depend on the machine);
  // nullopt asks the system again.
  static void SetInternetReachabilityOverride(std::optional<NetworkReachability> reachability) {
    _reachabilityOverride = reachability;
  }

  // Vibrates the device for a moment through the system backend, and counts it.
  static void Vibrate();
  static int VibrationCount() { return _vibrationCount; }

  // Whether the run has no display the player sees (then sound has no listener either):
  // true when the installed backend has no display, unless set.
  static bool IsHeadless();
  static void SetHeadless(std::optional<bool> headless) { _headless = headless; }

  // Reports an exception that nothing caught through the engine's log stream (as an
  // exception message with the stack trace of where the program was ended), then lets
  // the program end as it would have. Safe to call more than once. A terminate handler
  // set later, over this one, is taken to make its own report: this one then only hands on.
  static void InstallUnhandledExceptionHook();

 private:
  static bool IsOpenableScheme(std::string_view url);
  // A function's own static, so a program may name itself before main.
  static std::string& ProductNameStore() {
    static std::string name;
    return name;
  }

  static inline std::string _persistentDataPath;
  static inline std::vector<std::string> _openedURLs;
  static inline bool _quitRequested = false;
  static inline int _vibrationCount = 0;
  static inline std::optional<NetworkReachability> _reachabilityOverride;
  static inline std::optional<RuntimePlatform> _platformOverride;
  static inline std::optional<bool> _headless;
  static inline std::unique_ptr<SystemServices> _services;
};

}  // namespace engine
