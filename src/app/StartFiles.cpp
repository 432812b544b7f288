/*
 * Puts three fixed files first, then the prefabs and data folders, each sorted by path. The fixed
 * entries are listed without a check that they exist.
 */
#include "app/StartFiles.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/services/AssetPaths.h"

namespace app {

namespace {

// The JSON files of one assets folder, by name, so every start lists them alike.
std::vector<std::filesystem::path> JsonFilesIn(std::string_view folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With an error_code, a folder that cannot be opened gives an empty range, and so an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPaths::Resolve(folder), error))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<std::filesystem::path> StartFiles(std::string_view scene) {
  std::vector<std::filesystem::path> files{engine::AssetPaths::Resolve("data/physics.json"),
                                           engine::AssetPaths::Resolve("sprites/manifest.json"),
                                           engine::AssetPaths::Resolve("scenes/" + std::string(scene) + ".json")};
  for (const auto& file : JsonFilesIn("prefabs")) files.push_back(file);
  // The data folder holds physics.json too, so a path already listed is skipped. Paths compare by
  // spelling, not by the file they reach.
  for (const auto& file : JsonFilesIn("data"))
    if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
  return files;
}

}  // namespace app
