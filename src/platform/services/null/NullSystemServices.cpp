/*
 * Gives a run without a display the desktop's real data folder and network state.
 * PrivateDataFolder finds the user's data root from the environment, appends the product name and
 * creates what is missing, reporting failure through `error` and an empty result.
 */
#include "platform/services/null/NullSystemServices.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/LogStream.h"
#include "platform/services/null/NetworkInterfaces.h"

namespace engine {

namespace {

// The desktop's folder for programs' data: $XDG_DATA_HOME when it is an absolute path,
// else ~/.local/share. Empty when there is no home either.
std::filesystem::path UserDataRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is passed over and HOME is tried instead, so the folder does not
  // depend on the working directory.
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return {};
  return std::filesystem::path(home) / ".local" / "share";
}

}  // namespace

std::string NullSystemServices::PrivateDataFolder(std::string_view productName, std::string& error) {
  const std::filesystem::path root = UserDataRoot();
  if (root.empty()) {
    error = "neither XDG_DATA_HOME nor HOME is set";
    return {};
  }
  const std::filesystem::path folder = root / std::filesystem::path(productName);
  std::error_code failure;
  // The error code is tested rather than the returned bool, which is also false when the folder
  // already exists.
  std::filesystem::create_directories(folder, failure);
  if (failure) {
    error = "\"" + folder.string() + "\": " + failure.message();
    return {};
  }
  return folder.string();
}

SystemServices::NetworkReachability NullSystemServices::InternetReachability() {
  return NetworkInterfaces::Reachability();
}

void NullSystemServices::Vibrate() { LogStream::Emit(LogType::Log, "Vibrate (a desktop has no vibrator to shake)"); }

}  // namespace engine
