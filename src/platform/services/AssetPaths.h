#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the game's assets live: assets/data, assets/sprites, assets/fonts, assets/audio.
// Unless a folder is set (--assets), the first of SearchedPlaces() that holds them: an
// unpacked copy beside the executable, an installed copy in ../share/honeyflick, then the
// build tree's own assets folder (left out of release packages).
class AssetPaths {
 public:
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  // A file under the assets folder, such as Resolve("data/world.json").
  static std::filesystem::path Resolve(std::string_view relative);

  // Whether a folder was set or one of the searched places holds the assets.
  static bool Found();
  // The places looked at, in order, when no folder is set.
  static std::vector<std::filesystem::path> SearchedPlaces();
  // Whether a folder holds the game's assets (its data and scenes folders).
  static bool HoldsAssets(const std::filesystem::path& folder);

 private:
  static std::filesystem::path FindDefaultRoot();
  static inline std::filesystem::path _root;
};

}  // namespace engine
