#pragma once

namespace engine {
class Scene;
}

namespace app {

// Builds the "Game" scene from the designer data in assets/data (physics.json,
// world.json, pools.json, game.json, input.json): the physics layers, the camera, the
// controllers, the pools and their templates, and the garden the world controller runs. A missing or mistyped value
// stops the build with a message naming the file and the key.
void BuildGameScene(engine::Scene& scene);

}  // namespace app
