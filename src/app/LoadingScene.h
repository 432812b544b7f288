#pragma once

namespace engine {
class Scene;
}

namespace app {

// The loading scene, assets/scenes/Loading.json: the debug object, a camera, a canvas
// with the maker's logo on a warm background, and the load scene controller that brings
// in "Game".
void BuildLoadingScene(engine::Scene& scene);

}  // namespace app
