/*
 * Settles the assets folder on first use and keeps it; setting an empty root makes the next
 * request search again.
 */
#include "platform/services/AssetPaths.h"

#include <system_error>

namespace engine {

namespace {
std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  // Where the link cannot be read, the empty path makes the candidates relative to the working
  // folder.
  return error ? std::filesystem::path{} : self.parent_path();
}
}  // namespace

std::filesystem::path AssetPaths::FindDefaultRoot() {
  for (const auto& candidate : {ExecutableFolder() / "assets", ExecutableFolder() / ".." / "assets"}) {
    std::error_code error;
    // An "assets" folder counts only if it contains "data".
    if (std::filesystem::is_directory(candidate / "data", error)) return candidate.lexically_normal();
  }
  return std::filesystem::path(HF_SOURCE_ASSETS_DIR);
}

const std::filesystem::path& AssetPaths::Root() {
  if (_root.empty()) _root = FindDefaultRoot();
  return _root;
}

void AssetPaths::SetRoot(std::filesystem::path root) { _root = std::move(root); }

std::filesystem::path AssetPaths::Resolve(std::string_view relative) { return Root() / relative; }

}  // namespace engine
