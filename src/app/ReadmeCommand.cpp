#include "app/ReadmeCommand.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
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
// Closes every page this command writes, so that it knows its own pages from a README a
// person wrote (Markdown shows none of it).
constexpr std::string_view WrittenMark =
    "<!-- Written by `honeyflick readme` from assets/data/credits.json: run it again rather than editing here. -->";

// Where the page goes and whose name heads it.
struct Target {
  fs::path file;
  std::string folderName;
};

std::optional<BitbucketAsset::StoreLinks> GameControllerLinks() {
  Json scene = engine::SceneFiles::ReadFile(GameSceneFile);
  // Without a controller the result is empty, which differs from links that are present but blank:
  // a missing key gives an empty address or an ID of 0.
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
  // Walking the enum rather than the JSON object keeps the page's order independent of the order
  // in the file. Effects with no entry, or with no text as their clip, are skipped, and a clip
  // shared by two effects is listed twice.
  for (const Effect effect : engine::EnumValueList<Effect>()) {
    const auto entry = effects.find(std::string(engine::EnumName(effect)));
    if (entry != effects.end() && entry->is_object() && entry->contains("clip") && (*entry)["clip"].is_string())
      clips.push_back((*entry)["clip"].get<std::string>());
  }
  return clips;
}

// The folder's absolute path without "." or ".." steps or a closing slash, so that
// "assets/" and "." name their folders.
fs::path Resolved(const fs::path& folder) {
  fs::path normal = fs::absolute(folder).lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

// Its mark, or the first line every page of the command has begun with (pages written
// before the mark was added).
bool WrittenByThisCommand(const fs::path& file) {
  const std::optional<std::string> text = engine::FileSystem::ReadAllText(file);
  return text && (text->find(WrittenMark) != std::string::npos || text->starts_with("# [Fernlattice v"));
}

// The page's file inside `folder`, made when missing; the file itself must be a plain
// file this command wrote (or any, with `force`) or not be there yet.
std::optional<Target> TargetIn(const fs::path& folder, const char* fileName, bool force) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!fs::is_directory(folder, error)) {
    std::cerr << "readme: " << folder.string() << " is not a folder and cannot be made"
              << (error ? ": " + error.message() : std::string()) << "\n";
    return std::nullopt;
  }
  const fs::path file = folder / fileName;
  const fs::file_status status = fs::symlink_status(file, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    std::cerr << "readme: " << file.string() << " is not a plain file (a link or a folder); nothing was written\n";
    return std::nullopt;
  }
  if (fs::exists(status) && !force && !WrittenByThisCommand(file)) {
    std::cerr << "readme: " << file.string()
              << " was not written by this command; it is left as it is (--force replaces it)\n";
    return std::nullopt;
  }
  return Target{file, Resolved(folder).filename().string()};
}

std::optional<Target> ChooseTarget(const std::optional<fs::path>& folder, bool force) {
  if (folder) return TargetIn(Resolved(*folder), "README.md", force);
  const fs::path project = Resolved(engine::AssetPaths::Root()).parent_path();
  std::optional<Target> target = TargetIn(project / "docs", "credits.md", force);
  if (target) target->folderName = project.filename().string();
  return target;
}

}  // namespace

// The credits as the designer file holds them; refused whole, with every problem, when
// a name, a licence or a date is wrong.
BitbucketAsset ReadCredits() {
  const Json json = engine::SceneFiles::ReadFile(CreditsFile);
  const engine::AssetResolver assets;
  // The codec gathers its problems in `shared` instead of stopping at the first, so the check
  // after the read can report them together.
  engine::ReadContext::Shared shared;
  engine::ReadContext context(CreditsFile, assets, shared);
  BitbucketAsset credits;
  engine::FieldCodec<BitbucketAsset>::Read(json, credits, context, {});
  if (!shared.problems.empty()) throw engine::SceneFileError(shared.problems);
  return credits;
}

int RunReadme(const std::optional<fs::path>& folder, bool force) {
  const std::optional<Target> target = ChooseTarget(folder, force);
  if (!target) return 1;
  try {
    BitbucketAsset credits = ReadCredits();
    credits.Setup(target->folderName, GameControllerLinks());
    const std::string text = credits.READMEText(SoundEffectClipNames()) + "\n" + std::string(WrittenMark) + "\n";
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
