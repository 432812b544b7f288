#include "app/SceneCatalog.h"

#include "core/LoadSceneController.h"
#include "platform/core/SceneManager.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("Loading", {nullptr, [](engine::Scene&) {
                                auto* go = engine::GameObject::Create("Load Scene Controller");
                                go->AddComponent<game::LoadSceneController>();
                              }});
  scenes.Register("Game", {nullptr, [](engine::Scene&) {}});
}

}  // namespace app
