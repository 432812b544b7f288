// Designer data: any bytes as one of the game's designer files. The first byte picks the
// reader:
//   0  a scene file, built by the scene loader into a scene that is thrown away;
//   1  the typed readers of data tables: particle effects, animation clips, gradients,
//      curves, physics layers, the mixer and the sound table;
//   2  one of the game scene's data files (the second byte picks world, pools, game,
//      input or physics), in a copy of the assets, and the whole game scene built from
//      it and played for a few frames.
// Each either works or is refused with a message; nothing may crash, hang or abort.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "app/SceneCatalog.h"
#include "game/audio/AudioAsset.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/PhysicsLayerSettings.h"
#include "platform/render/Animator.h"
#include "platform/render/RenderDesignerData.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/DesignerData.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kGameDataFiles[] = {"data/world.json", "data/pools.json", "data/game.json", "data/input.json",
                                          "data/physics.json"};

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

// A copy of the assets made of links, but for the data folder, whose files are copies.
const fs::path& AssetsCopy() {
  static const fs::path copy = [] {
    const fs::path source = engine::AssetPaths::Root();
    const fs::path made = fs::temp_directory_path() / ("hf-fuzz-assets-" + std::to_string(::getpid()));
    fs::remove_all(made);
    fs::create_directories(made / "data");
    for (const auto& entry : fs::directory_iterator(source))
      if (entry.path().filename() != "data") fs::create_directory_symlink(entry.path(), made / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(source / "data"))
      fs::copy_file(entry.path(), made / "data" / entry.path().filename());
    return made;
  }();
  return copy;
}

void BuildGameWith(const char* file, std::string_view text) {
  static const fs::path source = engine::AssetPaths::Root();
  const fs::path original = source / file;
  const fs::path fuzzed = AssetsCopy() / file;
  std::ofstream(fuzzed, std::ios::trunc | std::ios::binary) << text;
  engine::AssetPaths::SetRoot(AssetsCopy());
  auto& engine = engine::Engine::Current();
  if (engine.Scenes().ActivateNow("Game"))
    for (int frame = 0; frame < 3; ++frame) engine.Frame(1.0 / 60.0);
  engine.Scenes().ActivateNow("Fuzz");
  engine.Frame(1.0 / 60.0);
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
    const char* file = kGameDataFiles[input.Choice(std::size(kGameDataFiles))];
    if (!Json::accept(input.Rest())) return 0;  // a file that is no JSON is refused whole, at once
    BuildGameWith(file, input.Rest());
    return 0;
  }
  const Json json = Json::parse(input.Rest(), nullptr, false);
  if (json.is_discarded()) return 0;
  if (reader == 0)
    ReadScene(json);
  else
    ReadTables(json);
  return 0;
}
