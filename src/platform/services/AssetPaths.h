#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Where the game's assets live: assets/data, assets/sprites, assets/fonts, assets/audio.
// Defaults to the folder beside the executable, else the source tree's assets folder.
class AssetPaths {
 public:
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  // A file under the assets folder, such as Resolve("data/world.json").
  static std::filesystem::path Resolve(std::string_view relative);

 private:
  static std::filesystem::path FindDefaultRoot();
  static inline std::filesystem::path _root;
};

}  // namespace engine
