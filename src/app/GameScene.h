#pragma once

namespace engine {
class Scene;
}

namespace app {

// Builds "Game" from its designer file, assets/scenes/Game.json, and the templates it
// places (assets/prefabs): the camera, the controllers, the pools and the garden. A
// file with any mistake refuses the scene with a message naming file, place and problem.
void BuildGameScene(engine::Scene& scene);

}  // namespace app
