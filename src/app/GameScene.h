#pragma once

#include <functional>

#include "game/world/GameController.h"

namespace engine {
class Scene;
}

namespace app {

// Builds "Game" from its designer file, assets/scenes/Game.json, and the templates it
// places (assets/prefabs): the camera, the controllers, the pools and the garden. A
// file with any mistake refuses the scene with a message naming file, place and problem.
void BuildGameScene(engine::Scene& scene);

// The same scene with its game controller's build type replaced: QA runs and tests
// that start past the age gate use a debug build, whose gate takes its designer-set
// test age range instead of asking.
std::function<void(engine::Scene&)> GameSceneAs(game::GameController::BuildType buildType);

}  // namespace app
