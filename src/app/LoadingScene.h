#pragma once

namespace engine {
class Scene;
}

namespace app {

// The loading scene, assets/scenes/Loading.json: the debug object, a camera, a canvas
// with the maker's logo on a warm background, and the load scene controller that brings
// in "Game". The debug object carries the debug overlay ("Debug Overlay"), shown when
// the file makes it active or `forceDebugOverlay` asks for it.
void BuildLoadingScene(engine::Scene& scene, bool forceDebugOverlay = false);

}  // namespace app
