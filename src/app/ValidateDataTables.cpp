/*
 * Checks data tables, sound files, the sprite manifest and repeated keys, gathering problems as
 * text lines. CheckDataTables runs each table's loader and turns the two designer-file exceptions
 * into lines; the sound table's loader also fills the NamedSounds it is handed. CheckSoundFiles
 * compares the audio folder with that same struct, so it has to run after CheckDataTables and
 * after any other names have been added. The folder listings are sorted, which keeps the output
 * order the same from run to run.
 */
#include "app/ValidateDataTables.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "app/DuplicateKeys.h"
#include "app/ReadmeCommand.h"
#include "app/SpriteManifest.h"
#include "app/ValidateStoreLinks.h"
#include "game/audio/AudioAsset.h"
#include "game/catalogue/ShopItemAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/DesignerData.h"
#include "platform/services/FileSystem.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using Problems = std::vector<std::string>;

// A table's file and the game's own loader of it; the loader throws what the game would
// log when it refuses the table.
struct DataTable {
  const char* file;
  std::function<void(const char* file, NamedSounds& named)> read;
};

void ReadSoundTable(const char* file, NamedSounds& named) {
  const std::shared_ptr<game::AudioAsset> table = game::AudioAsset::Load(file);
  for (const auto& [type, entry] : table->BackgroundMusicDictionary) named.names.insert(entry.AudioClip->Name());
  for (const auto& [type, entry] : table->SoundEffectDictionary) named.names.insert(entry.AudioClip->Name());
  // Set last, so a loader that throws leaves it false. CheckSoundFiles then skips its test for
  // unnamed sounds instead of reporting files whose names were never collected.
  named.soundTableRead = true;
}

// Serves both as the loaders to run and as the names known to be read: a new file under data needs
// a row here, or CheckDataTables reports it. The store and credits rows ignore the file argument,
// so changing their name here does not change what their loaders open.
const std::vector<DataTable>& DataTables() {
  static const std::vector<DataTable> tables = {
      // Read before any other file (its layers are named by scene objects), by
      // DesignerFiles(): a fault in it stops the check there.
      {"data/physics.json", [](const char*, NamedSounds&) {}},
      {"data/sounds.json", ReadSoundTable},
      {"data/mixer.json", [](const char* file, NamedSounds&) { engine::AudioSystem::Find()->LoadMixer(file); }},
      {"data/shop.json", [](const char* file, NamedSounds&) { game::ShopItemAsset::Load(file); }},
      {"data/store.json", [](const char*, NamedSounds&) { ReadStoreAddresses(); }},
      {"data/credits.json", [](const char*, NamedSounds&) { ReadCredits(); }},
  };
  return tables;
}

// The files of a folder under the assets (and below it), as "data/shop.json", in name order.
std::vector<std::string> AssetFiles(const std::string& folder, bool (*wanted)(const fs::path&)) {
  std::vector<std::string> files;
  const fs::path root = engine::AssetPaths::Resolve(folder);
  std::error_code error;
  // A folder that cannot be opened gives an empty list, and an error on the way ends the walk with
  // the files found so far.
  for (auto entry = fs::recursive_directory_iterator(root, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
    if (entry->is_regular_file(error) && wanted(entry->path()))
      files.push_back(folder + "/" + entry->path().lexically_relative(root).generic_string());
  std::sort(files.begin(), files.end());
  return files;
}

bool IsJson(const fs::path& path) { return path.extension() == ".json"; }
bool IsSound(const fs::path& path) { return path.extension() == ".wav" || path.extension() == ".ogg"; }

}  // namespace

Problems CheckDataTables(NamedSounds& named) {
  Problems problems;
  for (const DataTable& table : DataTables()) {
    // The try sits inside the loop, so one refused table does not keep the others from being read.
    // A SceneFileError can carry several problems, and each becomes its own line.
    try {
      table.read(table.file, named);
    } catch (const engine::DesignerDataError& error) {
      problems.emplace_back(error.what());
    } catch (const engine::SceneFileError& error) {
      for (const engine::SceneProblem& problem : error.Problems()) problems.push_back(problem.Text());
    }
  }
  for (const std::string& file : AssetFiles("data", IsJson)) {
    // The whole relative path has to match, so a copy at data/old/shop.json is reported even
    // though data/shop.json is known.
    const auto known = [&file](const DataTable& table) { return file == table.file; };
    if (std::none_of(DataTables().begin(), DataTables().end(), known))
      problems.push_back(file + ": no part of the game reads this table (a misspelt name?)");
  }
  return problems;
}

Problems CheckSoundFiles(const NamedSounds& named) {
  Problems problems;
  for (const std::string& file : AssetFiles("audio", IsSound)) {
    // A sound may be named in either of two ways: audio/ui/Click.wav counts as named by "Click" or
    // by "ui/Click.wav". The second form is also what the clip loader takes.
    const std::string name = fs::path(file).stem().string();
    const std::string inFolder = file.substr(std::string("audio/").size());
    if (!engine::AudioClip::Load(inFolder))
      problems.push_back(file + ": the sound cannot be decoded (a WAV or Ogg Vorbis file the game plays)");
    if (named.soundTableRead && !named.names.contains(name) && !named.names.contains(inFolder))
      problems.push_back(file + ": neither the sound table nor a designer file names this sound; it ships for nothing");
  }
  return problems;
}

Problems CheckManifestFiles() {
  Problems problems;
  for (const std::string& file : SpriteManifest::Load().Files()) {
    // Taking the error_code makes a failed lookup count as no file rather than throw.
    std::error_code error;
    if (!fs::is_regular_file(engine::AssetPaths::Resolve("sprites/" + file), error))
      problems.push_back("sprites/manifest.json: \"" + file +
                         "\" is listed, but there is no such file under assets/sprites");
  }
  return problems;
}

Problems CheckDuplicateKeys() {
  Problems problems;
  std::vector<std::string> files;
  for (const char* folder : {"scenes", "prefabs", "data", "sprites"})
    for (std::string& file : AssetFiles(folder, IsJson)) files.push_back(std::move(file));
  for (const std::string& file : files) {
    const std::optional<std::string> text = engine::FileSystem::ReadAllText(engine::AssetPaths::Resolve(file));
    if (!text) continue;  // its loader says why
    // The raw text is searched, because a parsed object no longer shows that a key came twice.
    for (const std::string& pointer : DuplicateKeys::In(*text))
      problems.push_back(file + ": " + pointer +
                         ": the key is written twice in one object; only one of the values is read");
  }
  return problems;
}

}  // namespace app
