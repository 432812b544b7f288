/*
 * Finds the assets folder on first need and keeps it in the static _root, which later calls share.
 * Root() drives the search, Found() and Resolve() both go through it, and a folder given to
 * SetRoot() is taken without the HoldsAssets() check.
 */
#include "platform/services/AssetPaths.h"

#include <system_error>

namespace engine {

namespace {

// The folder of the running executable (a desktop's way; a phone's assets live in its
// package and are found by the port, see docs/mobile.md).
std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path{} : self.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> AssetPaths::SearchedPlaces() {
  std::vector<std::filesystem::path> places;
  const std::filesystem::path self = ExecutableFolder();
  if (!self.empty()) {
    places.push_back((self / "assets").lexically_normal());
    // Normalised as text alone, so /opt/game/bin/../share/honeyflick becomes
    // /opt/game/share/honeyflick without asking the disk.
    places.push_back((self / ".." / "share" / "honeyflick").lexically_normal());
  }
#ifdef HF_BUILD_TREE_ASSETS_DIR
  places.emplace_back(HF_BUILD_TREE_ASSETS_DIR);
#endif
  return places;
}

bool AssetPaths::HoldsAssets(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder / "data", error) &&
         std::filesystem::is_directory(folder / "scenes", error);
}

std::filesystem::path AssetPaths::FindDefaultRoot() {
  for (const auto& place : SearchedPlaces())
    if (HoldsAssets(place)) return place;
  return {};
}

const std::filesystem::path& AssetPaths::Root() {
  // A failed search leaves _root empty, so the next call searches again; setting an empty folder
  // likewise brings the search back.
  if (_root.empty()) _root = FindDefaultRoot();
  return _root;
}

bool AssetPaths::Found() { return !Root().empty(); }

void AssetPaths::SetRoot(std::filesystem::path root) { _root = std::move(root); }

std::filesystem::path AssetPaths::Resolve(std::string_view relative) { return Root() / relative; }

}  // namespace engine
