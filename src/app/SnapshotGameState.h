#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace app {

// The game's part of the state snapshot: screens, game state, score, coins, timer, save
// and privacy state, tutorial and flick state, and the ads. A controller that is not in the scene
// leaves its fields null.
void AddGameState(nlohmann::ordered_json& out);

// What a scene object shows: the text of its label, the sprite and colour of its image
// or sprite renderer.
void AddVisualState(nlohmann::ordered_json& entry, const engine::GameObject& object);

}  // namespace app
