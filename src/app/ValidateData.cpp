#include "app/ValidateData.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/DesignerFiles.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteCache.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/DesignerData.h"

namespace app {

namespace {
// "scenes/Game.json", ... of a folder under assets/, in name order.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPaths::Resolve(folder), error))
    if (entry.path().extension() == ".json") files.push_back(folder + "/" + entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}
// Reads every picture under assets/sprites, as a game start no longer does: each broken
// one is named on the console. Returns how many are broken.
size_t CheckSpriteArt() {
  engine::SpriteCache sprites;
  const size_t files = engine::SpriteCache::AllFiles().size();
  const auto broken = static_cast<size_t>(sprites.CheckAll());
  std::cout << files << " sprite files checked, " << broken << " broken\n";
  return broken;
}

}  // namespace

int RunValidateData() {
  engine::Engine engine;
  size_t problems = 0;
  try {
    engine::SceneFiles& files = DesignerFiles();
    std::vector<std::string> all = FilesIn("scenes");
    for (const std::string& file : FilesIn("prefabs")) all.push_back(file);
    for (const std::string& file : all) {
      // Each file on its own, with no template kept from another, so each is told once.
      files.ForgetTemplates();
      for (const engine::SceneProblem& problem : files.Check(file)) {
        std::cerr << problem.Text() << "\n";
        ++problems;
      }
    }
    std::cout << all.size() << " designer files checked, " << problems << " problems\n";
    problems += CheckSpriteArt();
  } catch (const engine::DesignerDataError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return problems == 0 ? 0 : 1;
}

}  // namespace app
