#include "app/SceneCatalog.h"

#include "app/DemoScene.h"
#include "app/GameScene.h"
#include "app/LoadingScene.h"
#include "app/SpritePreload.h"
#include "app/WidgetShowcase.h"
#include "platform/core/SceneManager.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes, std::optional<game::GameController::BuildType> buildType,
                    bool debugOverlay) {
  scenes.Register("Loading",
                  {nullptr, [debugOverlay](engine::Scene& scene) { BuildLoadingScene(scene, debugOverlay); }});
  // "Game" reads its art in the background while the loading scene shows the logo.
  scenes.Register("Game", {SpritePreload{}, buildType ? GameSceneAs(*buildType) : BuildGameScene});
  // Showcases of the engine's drawing and widgets, reachable with --scene.
  RegisterDemoScene(scenes);
  RegisterWidgetShowcase(scenes);
}

}  // namespace app
