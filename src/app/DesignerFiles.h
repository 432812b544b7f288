#pragma once

namespace engine {
class SceneFiles;
}

namespace app {

// The running engine's scene and template files, ready for the game's: every component
// class of the game registered, the physics layers of assets/data/physics.json named,
// sprites found in the art's manifest. Cheap after the first call of an engine.
engine::SceneFiles& DesignerFiles();

}  // namespace app
