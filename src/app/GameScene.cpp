/*
 * Builds the game scene from its designer file, either as written or with the controller's build
 * type replaced in the parsed JSON, which then goes to the same builder while the file on disk
 * stays unchanged.
 */
#include "app/GameScene.h"

#include <string>

#include "app/DesignerFiles.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/SceneFiles.h"

namespace app {

namespace {
constexpr const char* GameSceneFile = "scenes/Game.json";

// The game controller's entry among the scene's top objects, or null.
engine::SceneJson* GameControllerOf(engine::SceneJson& scene) {
  if (!scene.contains("children") || !scene["children"].is_array()) return nullptr;
  // The first match wins, and the pointer reaches into `scene`, so a write through it changes that
  // JSON.
  for (engine::SceneJson& object : scene["children"]) {
    if (!object.is_object() || !object.contains("components") || !object["components"].is_array()) continue;
    for (engine::SceneJson& component : object["components"])
      if (component.is_object() && component.value("type", std::string()) == "GameController") return &component;
  }
  return nullptr;
}
}  // namespace

void BuildGameScene(engine::Scene&) { DesignerFiles().BuildScene(GameSceneFile); }

std::function<void(engine::Scene&)> GameSceneAs(game::GameController::BuildType buildType) {
  return [buildType](engine::Scene&) {
    // The file is read when the returned function runs, so each build starts from fresh JSON.
    engine::SceneJson scene = engine::SceneFiles::ReadFile(GameSceneFile);
    if (engine::SceneJson* controller = GameControllerOf(scene))
      (*controller)["_buildType"] = std::string(engine::EnumName(buildType));
    DesignerFiles().BuildScene(scene, GameSceneFile);
  };
}

}  // namespace app
