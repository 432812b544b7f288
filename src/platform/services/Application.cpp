/*
 * Keeps the application's state in statics and hands what needs the system to the installed
 * backend, or to a fallback that can reach nothing. A value fixed through an override is used
 * before the backend or the build is asked. The data folder is found on first use and then kept,
 * so the backend and the product name have to be set before that. Apart from this, a terminate
 * handler turns an uncaught exception into a log entry before the process ends.
 */
#include "platform/services/Application.h"

#include <cxxabi.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>
#include <typeinfo>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "platform/core/LogStream.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/StackTrace.h"

namespace engine {

namespace {

// The system of a program that installed no backend: nothing can be reached, and
// every request says so instead of pretending it was done.
class NoSystemServices final : public SystemServices {
 public:
  bool HasDisplay() const override { return false; }
  void RequestQuit() override {}
  void SetClipboardText(const std::string&) override { Report(); }
  std::string ClipboardText() override {
    Report();
    return {};
  }
  void StartTextInput(const Rect&) override { Report(); }
  void StopTextInput() override {}
  NetworkReachability InternetReachability() override { return NetworkReachability::NotReachable; }
  void Vibrate() override {}
  bool OpenUrl(const std::string&, std::string& error) override {
    error = kMissing;
    return false;
  }
  std::string PrivateDataFolder(std::string_view, std::string& error) override {
    error = kMissing;
    return {};
  }

 private:
  static constexpr const char* kMissing = "the program installed no system services";
  // Only the first such call logs. Services() keeps one instance of this class, so that means once
  // per process.
  void Report() {
    if (_reported) return;
    _reported = true;
    LogStream::Emit(LogType::Error, std::string("The clipboard and text entry are unavailable: ") + kMissing);
  }
  bool _reported = false;
};

// Without a product name the backend is not asked, and the starting text of `error` becomes the
// logged reason. The "." fallback is not empty, so PersistentDataPath keeps it even if a name is
// set later.
std::string PlatformPrefPath() {
  std::string error = "the program has not named itself";
  std::string folder;
  if (!Application::ProductName().empty())
    folder = Application::Services().PrivateDataFolder(Application::ProductName(), error);
  if (folder.empty()) {
    LogStream::Emit(LogType::Error, "The private data folder cannot be made: " + error + "; using the working folder");
    return ".";
  }
  return folder;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::string DescribeCurrentException() {
  const std::exception_ptr current = std::current_exception();
  if (!current) return "The program was ended without an exception in flight";
  const std::type_info* type = abi::__cxa_current_exception_type();
  std::string typeName = "unknown exception";
  if (type != nullptr) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                          &std::free);
    typeName = status == 0 && demangled ? demangled.get() : type->name();
  }
  try {
    // Rethrowing gives access to what(). A thrown value of another kind yields its type name
    // alone: `throw 5` is reported as "int".
    std::rethrow_exception(current);
  } catch (const std::exception& e) {
    return typeName + ": " + e.what();
  } catch (...) {
    return typeName;
  }
}

std::terminate_handler gPreviousTerminate = nullptr;
bool gHookInstalled = false;

[[noreturn]] __attribute__((noinline)) void ReportUnhandledException() {
  // If reporting itself ends in std::terminate, the second entry finds this set and goes straight
  // on to the previous handler.
  static bool reporting = false;
  // A handler set over this one (the game's own exception hook, say) has reported the
  // exception already when it hands on to this one: a second report would double it.
  const bool outermost = std::get_terminate() == &ReportUnhandledException;
  if (!reporting && outermost) {
    reporting = true;
    LogStream::Emit(LogType::Exception, DescribeCurrentException(), StackTrace::Capture(1));
  }
  if (gPreviousTerminate != nullptr) gPreviousTerminate();
  // A terminate handler must not return, so this covers both a missing previous handler and one
  // that comes back.
  std::abort();
}

}  // namespace

// Destroys the backend installed before, so references obtained from Services() must not be kept
// across this call. Null brings the fallback back.
void Application::SetSystemServices(std::unique_ptr<SystemServices> services) { _services = std::move(services); }

SystemServices& Application::Services() {
  if (_services) return *_services;
  static NoSystemServices none;
  return none;
}

const std::string& Application::PersistentDataPath() {
  if (_persistentDataPath.empty()) _persistentDataPath = PlatformPrefPath();
  return _persistentDataPath;
}

// Stripping stops at one character, so "/" stays the root while "saves//" becomes "saves".
void Application::SetPersistentDataPath(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  if (!path.empty()) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) LogStream::Emit(LogType::Error, "The data folder \"" + path + "\" cannot be made: " + error.message());
  }
  // The path is kept even when its folder could not be made; that failure is only logged.
  _persistentDataPath = std::move(path);
}

std::string Application::DataPath() {
  std::string path = AssetPaths::Root().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string_view Application::Version() { return HF_VERSION; }

Application::RuntimePlatform Application::Platform() {
  // The order of the tests below matters: Android builds also define __linux__, and iPhone builds
  // also define __APPLE__, so the narrower test comes first.
  if (_platformOverride) return *_platformOverride;
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return RuntimePlatform::IPhonePlayer;
#elif defined(__APPLE__)
  return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
  return RuntimePlatform::WindowsPlayer;
#elif defined(__linux__)
  return RuntimePlatform::LinuxPlayer;
#else
  return RuntimePlatform::Unknown;
#endif
}

std::string_view Application::PlatformName(RuntimePlatform platform) {
  const std::string_view name = EnumName(platform);
  return name.empty() ? EnumName(RuntimePlatform::Unknown) : name;
}

bool Application::IsOpenableScheme(std::string_view url) {
  constexpr std::array<std::string_view, 5> kSchemes{"https://", "http://", "mailto:", "market://", "itms-apps://"};
  // Something must follow the scheme: "mailto:" alone is refused, "mailto:a" passes.
  for (std::string_view scheme : kSchemes)
    if (StartsWithIgnoringCase(url, scheme) && url.size() > scheme.size()) return true;
  return false;
}

bool Application::OpenURL(std::string_view url) {
  const std::string text(url);
  if (!IsOpenableScheme(url) || text.find_first_of("\r\n") != std::string::npos) {
    LogStream::Emit(LogType::Warning, "Not opening \"" + text + "\": only web, mail and store addresses are opened");
    return false;
  }
  // Recorded before the backend is tried, so an address that fails to open is still listed, while
  // a refused one is not.
  _openedURLs.push_back(text);
  if (IsHeadless()) return true;
  std::string error;
  if (!Services().OpenUrl(text, error)) {
    LogStream::Emit(LogType::Error, "\"" + text + "\" could not be opened: " + error);
    return false;
  }
  return true;
}

void Application::Quit() {
  _quitRequested = true;
  Services().RequestQuit();
}

Application::NetworkReachability Application::InternetReachability() {
  if (_reachabilityOverride) return *_reachabilityOverride;
  return Services().InternetReachability();
}

void Application::Vibrate() {
  ++_vibrationCount;
  Services().Vibrate();
}

bool Application::IsHeadless() {
  if (_headless) return *_headless;
  // The fallback reports no display, so a program without a backend counts as headless and OpenURL
  // returns true there without calling it.
  return !Services().HasDisplay();
}

void Application::InstallUnhandledExceptionHook() {
  // A second std::set_terminate would return this same handler as the previous one, and it would
  // then call itself without end.
  if (gHookInstalled) return;
  gHookInstalled = true;
  gPreviousTerminate = std::set_terminate(&ReportUnhandledException);
}

}  // namespace engine
