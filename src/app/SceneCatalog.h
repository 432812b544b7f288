#pragma once

#include <optional>

#include "game/world/GameController.h"

namespace engine {
class SceneManager;
}

namespace app {

// Registers the game's two scenes, the loading scene ("Loading") and "Game" (with its
// game controller's build type replaced when one is given), and the showcases "Demo" and
// "Widgets" (assets/scenes/Demo.json and Widgets.json). With
// `debugOverlay` the loading scene's debug object shows the overlay whatever its file says.
void RegisterScenes(engine::SceneManager& scenes,
                    std::optional<game::GameController::BuildType> buildType = std::nullopt, bool debugOverlay = false);

}  // namespace app
