#include "app/ValidateData.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/DesignerFiles.h"
#include "app/SpriteManifest.h"
#include "app/ValidateDataTables.h"
#include "app/ValidatorAssets.h"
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

// Prints each problem; returns how many.
size_t Report(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) std::cerr << problem << "\n";
  return problems.size();
}

// Every scene and template file on its own. Returns how many problems.
size_t CheckDesignerFiles(engine::SceneFiles& files) {
  std::vector<std::string> all = FilesIn("scenes");
  for (const std::string& file : FilesIn("prefabs")) all.push_back(file);
  size_t problems = 0;
  for (const std::string& file : all) {
    // Each file on its own, with no template kept from another, so each is told once.
    files.ForgetTemplates();
    std::vector<std::string> found;
    for (const engine::SceneProblem& problem : files.Check(file)) found.push_back(problem.Text());
    problems += Report(found);
  }
  std::cout << all.size() << " designer files checked, " << problems << " problems\n";
  return problems;
}

}  // namespace

int RunValidateData() {
  engine::Engine engine;
  size_t problems = 0;
  try {
    engine::SceneFiles& files = DesignerFiles();
    auto assets = std::make_shared<ValidatorAssets>(SpriteManifest::Load());
    files.SetAssets(assets);
    problems += CheckDesignerFiles(files);

    NamedSounds named;
    const size_t tableProblems = Report(CheckDataTables(named));
    std::cout << FilesIn("data").size() << " data tables checked, " << tableProblems << " problems\n";
    problems += tableProblems;

    named.names.insert(assets->NamedSounds().begin(), assets->NamedSounds().end());
    const size_t soundProblems = Report(CheckSoundFiles(named));
    std::cout << "sound files checked, " << soundProblems << " problems\n";
    problems += soundProblems;

    const size_t keyProblems = Report(CheckDuplicateKeys()) + Report(CheckManifestFiles());
    std::cout << "keys and the art's manifest checked, " << keyProblems << " problems\n";
    problems += keyProblems;
    problems += CheckSpriteArt();
  } catch (const engine::DesignerDataError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return problems == 0 ? 0 : 1;
}

}  // namespace app
