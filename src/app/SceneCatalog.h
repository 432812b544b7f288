#pragma once

namespace engine {
class SceneManager;
}

namespace app {

// Registers the game's two scenes, the loading scene ("Loading") and "Game".
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace app
