/*
 * Prepares the current engine's SceneFiles on first use and returns the same module afterwards. An
 * engine must be running.
 */
#include "app/DesignerFiles.h"

#include <memory>

#include "app/ManifestAssets.h"
#include "app/showcase/ShowcaseComponents.h"
#include "game/core/GameComponents.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsLayerSettings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/DesignerData.h"

namespace app {

engine::SceneFiles& DesignerFiles() {
  engine::SceneFiles& files = engine::Engine::Current().Module<engine::SceneFiles>();
  // The asset source doubles as the mark that the set-up is done. A new engine lacks it and
  // registers the components again, so registering must bear repeating.
  if (!dynamic_cast<const ManifestAssets*>(&files.Assets())) {
    game::RegisterGameComponents(engine::ComponentRegistry::Global());
    RegisterShowcaseComponents(engine::ComponentRegistry::Global());
    // Layers are named before any file puts an object on one.
    engine::PhysicsLayerSettings::Apply(engine::DesignerData::Load("data/physics.json"));
    // Set last: if an earlier step throws, the next call starts the set-up again.
    files.SetAssets(std::make_shared<ManifestAssets>(SpriteManifest::Load()));
  }
  return files;
}

}  // namespace app
