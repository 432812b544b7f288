#pragma once

namespace engine {
class Scene;
}

namespace app {

// The loading scene: a camera, a canvas with the maker's logo on a warm background, and
// the load scene controller that brings in "Game". Its look comes from
// assets/data/loading.json.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace app
