#include "app/SceneCatalog.h"

#include <string>
#include <utility>

#include "app/DesignerFiles.h"
#include "app/GameScene.h"
#include "app/LoadingScene.h"
#include "app/SpritePreload.h"
#include "platform/core/SceneManager.h"
#include "platform/scene/SceneFiles.h"

namespace app {

namespace {
// A scene that is its designer file and nothing more.
engine::SceneDefinition SceneFile(std::string file) {
  return {nullptr, [file = std::move(file)](engine::Scene&) { DesignerFiles().BuildScene(file); }};
}
}  // namespace

void RegisterScenes(engine::SceneManager& scenes, std::optional<game::GameController::BuildType> buildType,
                    bool debugOverlay) {
  scenes.Register("Loading",
                  {nullptr, [debugOverlay](engine::Scene& scene) { BuildLoadingScene(scene, debugOverlay); }});
  // "Game" reads its art in the background while the loading scene shows the logo.
  scenes.Register("Game", {SpritePreload{}, buildType ? GameSceneAs(*buildType) : BuildGameScene});
  // Showcases of the engine's drawing and widgets, reachable with --scene.
  scenes.Register("Demo", SceneFile("scenes/Demo.json"));
  scenes.Register("Widgets", SceneFile("scenes/Widgets.json"));
}

}  // namespace app
