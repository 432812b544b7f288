#pragma once

namespace engine {
class ComponentRegistry;
}

namespace app {

// Registers the behaviours of the two showcase scenes (Demo and Widgets). They belong to
// the program, not to the game: the game's registry knows nothing of them.
void RegisterShowcaseComponents(engine::ComponentRegistry& registry);

}  // namespace app
