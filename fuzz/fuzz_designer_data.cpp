// Designer data: any bytes as one of the game's designer files. The first byte picks the
// reader:
//   0  a scene file, built by the scene loader into a scene that is thrown away;
//   1  the typed readers of data tables: particle effects, animation clips, gradients,
//      curves, physics layers, the mixer and the sound table;
//   2  one of the game's own designer files (the second byte picks it from the files of
//      the assets' scenes, prefabs and data folders), in a copy of the assets, and the
//      whole game scene built from the copy and played for a few frames.
// Each either works or is refused with a message; nothing may crash, hang or abort.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/DesignerFileList.h"
#include "app/DesignerFiles.h"
#include "app/SceneCatalog.h"
#include "game/audio/AudioAsset.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsLayerSettings.h"
#include "platform/render/Animator.h"
#include "platform/render/RenderDesignerData.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/DesignerData.h"
#include "platform/services/JsonText.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

void ReadScene(const Json& json) {
  engine::Scene scratch("Fuzz Scratch");
  auto& engine = engine::Engine::Current();
  try {
    engine.Scenes().BuildInto(scratch,
                              [&] { engine.Module<engine::SceneFiles>().BuildScene(json, "scenes/Fuzz.json"); });
  } catch (const std::runtime_error&) {
    // refused, as it should be for most inputs
  }
}

template <class Read>
void Try(Read&& read) {
  try {
    read();
  } catch (const engine::DesignerDataError&) {
  } catch (const engine::SceneFileError&) {
  }
}

void ReadTables(const Json& json) {
  const engine::DesignerData data = engine::DesignerData::FromJson(json, "data/fuzz.json");
  Try([&] { engine::RenderDesignerData::ParticleSettings(data); });
  Try([&] { engine::RenderDesignerData::Clip(data); });
  Try([&] { engine::RenderDesignerData::GradientAt(data, "gradient"); });
  Try([&] { engine::RenderDesignerData::CurveAt(data, "curve"); });
  Try([&] { engine::PhysicsLayerSettings::LayerAt(data, "layer"); });
  Try([&] { engine::PhysicsLayerSettings::MaskAt(data, "mask"); });
  Try([&] { engine::AudioMixer::FromData(data); });
  Try([&] { game::AudioAsset::FromData(data); });
}

bool IsDesignerFolder(const fs::path& name) {
  for (const char* folder : app::kDesignerFolders)
    if (name == folder) return true;
  return false;
}

// A copy of the assets made of links, but for the designer files, which are copies. It
// goes when the run ends.
class AssetsCopyFolder {
 public:
  AssetsCopyFolder() : _path(fs::temp_directory_path() / ("hf-fuzz-assets-" + std::to_string(::getpid()))) {
    const fs::path source = engine::AssetPaths::Root();
    fs::remove_all(_path);
    fs::create_directories(_path);
    for (const auto& entry : fs::directory_iterator(source)) {
      const fs::path name = entry.path().filename();
      if (IsDesignerFolder(name))
        fs::copy(entry.path(), _path / name, fs::copy_options::recursive);
      else
        fs::create_directory_symlink(entry.path(), _path / name);
    }
  }
  ~AssetsCopyFolder() {
    std::error_code error;
    fs::remove_all(_path, error);
  }
  const fs::path& Path() const { return _path; }

 private:
  fs::path _path;
};

const fs::path& AssetsCopy() {
  static const AssetsCopyFolder copy;
  return copy.Path();
}

// The game's designer files, as the game itself finds them in its assets.
const std::vector<std::string>& GameFiles() {
  static const std::vector<std::string> files = app::DesignerFileList();
  return files;
}

void BuildGameWith(const std::string& file, std::string_view text) {
  static const fs::path source = engine::AssetPaths::Root();
  const fs::path original = source / file;
  const fs::path fuzzed = AssetsCopy() / file;
  std::ofstream(fuzzed, std::ios::trunc | std::ios::binary) << text;
  engine::AssetPaths::SetRoot(AssetsCopy());
  // Templates are read again from the copy, and forgotten after it.
  app::DesignerFiles().ForgetTemplates();
  auto& engine = engine::Engine::Current();
  if (engine.Scenes().ActivateNow("Game"))
    for (int frame = 0; frame < 3; ++frame) engine.Frame(1.0 / 60.0);
  engine.Scenes().ActivateNow("Fuzz");
  engine.Frame(1.0 / 60.0);
  // The templates read from the copy go too: each input reads its own.
  app::DesignerFiles().ForgetTemplates();
  const auto& templates = engine.Scenes().TemplateScene().Roots();
  while (!templates.empty()) engine.DestroyImmediate(templates.back()->GetGameObject());
  engine::AssetPaths::SetRoot(source);
  fs::copy_file(original, fuzzed, fs::copy_options::overwrite_existing);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  auto& engine = fuzz::HeadlessEngine(false);
  app::RegisterScenes(engine.Scenes());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::InputReader input(data, size);
  const int reader = input.Choice(3);
  if (reader == 2) {
    const std::vector<std::string>& files = GameFiles();
    if (files.empty()) __builtin_trap();  // the assets were not found: nothing would be fuzzed
    const std::string& file = files[input.Byte() % files.size()];
    BuildGameWith(file, input.Rest());
    return 0;
  }
  // Read as the game reads its files: a text it refuses goes no further.
  const Json json = engine::JsonText::ParseOrDiscard(input.Rest());
  if (json.is_discarded()) return 0;
  if (reader == 0)
    ReadScene(json);
  else
    ReadTables(json);
  return 0;
}
