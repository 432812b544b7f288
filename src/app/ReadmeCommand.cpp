#include "app/ReadmeCommand.h"

#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/SceneFileSearch.h"
#include "game/audio/AudioController.h"
#include "game/tools/BitbucketAsset.h"
#include "platform/scene/AssetResolver.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/FileSystem.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using game::BitbucketAsset;

constexpr const char* CreditsFile = "data/credits.json";
constexpr const char* GameSceneFile = "scenes/Game.json";
constexpr const char* SoundTableFile = "data/sounds.json";

// Where the page goes and whose name heads it.
struct Target {
  fs::path file;
  std::string folderName;
};

// The credits as the designer file holds them; refused whole, with every problem, when
// a name, a licence or a date is wrong.
BitbucketAsset ReadCredits() {
  const Json json = engine::SceneFiles::ReadFile(CreditsFile);
  const engine::AssetResolver assets;
  engine::ReadContext::Shared shared;
  engine::ReadContext context(CreditsFile, assets, shared);
  BitbucketAsset credits;
  engine::FieldCodec<BitbucketAsset>::Read(json, credits, context, {});
  if (!shared.problems.empty()) throw engine::SceneFileError(shared.problems);
  return credits;
}

std::optional<BitbucketAsset::StoreLinks> GameControllerLinks() {
  Json scene = engine::SceneFiles::ReadFile(GameSceneFile);
  const Json* controller = FindComponentInFile(scene, "GameController");
  if (!controller) return std::nullopt;
  return BitbucketAsset::StoreLinks{controller->value("_androidURL", ""), controller->value("_iOSURL", ""),
                                    controller->value("_appleID", 0)};
}

// The clips of the sound table's effects, in the order of the effects.
std::vector<std::string> SoundEffectClipNames() {
  const Json table = engine::SceneFiles::ReadFile(SoundTableFile);
  std::vector<std::string> clips;
  if (!table.contains("soundEffects") || !table["soundEffects"].is_object()) return clips;
  const Json& effects = table["soundEffects"];
  using Effect = game::AudioController::SoundEffectType;
  for (const Effect effect : engine::EnumValueList<Effect>()) {
    const auto entry = effects.find(std::string(engine::EnumName(effect)));
    if (entry != effects.end() && entry->is_object() && entry->contains("clip") && (*entry)["clip"].is_string())
      clips.push_back((*entry)["clip"].get<std::string>());
  }
  return clips;
}

std::string NameOf(const fs::path& folder) {
  const fs::path normal = fs::absolute(folder).lexically_normal();
  return (normal.has_filename() ? normal.filename() : normal.parent_path().filename()).string();
}

// The page's file inside `folder`, which must be a folder; the file itself must be a
// plain file or not be there yet.
std::optional<Target> TargetIn(const fs::path& folder, const char* fileName) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    std::cerr << "readme: " << folder.string() << " is not a folder\n";
    return std::nullopt;
  }
  const fs::path file = folder / fileName;
  const fs::file_status status = fs::symlink_status(file, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    std::cerr << "readme: " << file.string() << " is not a plain file (a link or a folder); nothing was written\n";
    return std::nullopt;
  }
  return Target{file, NameOf(folder)};
}

std::optional<Target> ChooseTarget(const std::optional<fs::path>& folder) {
  if (folder) return TargetIn(*folder, "README.md");
  const fs::path project = fs::absolute(engine::AssetPaths::Root()).lexically_normal().parent_path();
  std::error_code error;
  fs::create_directories(project / "docs", error);
  std::optional<Target> target = TargetIn(project / "docs", "credits.md");
  if (target) target->folderName = NameOf(project);
  return target;
}

}  // namespace

int RunReadme(const std::optional<fs::path>& folder) {
  const std::optional<Target> target = ChooseTarget(folder);
  if (!target) return 1;
  try {
    BitbucketAsset credits = ReadCredits();
    credits.Setup(target->folderName, GameControllerLinks());
    const std::string text = credits.READMEText(SoundEffectClipNames());
    if (!engine::FileSystem::WriteAllText(target->file, text)) {
      std::cerr << "readme: could not write " << target->file.string() << "; it is left as it was\n";
      return 1;
    }
    std::cout << "Wrote " << target->file.string() << "\n";
    return 0;
  } catch (const engine::SceneFileError& error) {
    for (const engine::SceneProblem& problem : error.Problems()) std::cerr << problem.Text() << "\n";
    return 1;
  }
}

}  // namespace app
