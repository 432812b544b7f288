#pragma once

namespace engine {
class SceneManager;
}

namespace app {

// Registers the scene "Demo": a small garden that shows the drawing layer at work —
// sprites in sorting order, a tinted and a mirrored sprite, particle bursts, bubbles
// and an explosion, and animated objects (a walk cycle, a pulsing warning, a shake on
// a trigger). Started with `honeyflick --scene Demo`.
void RegisterDemoScene(engine::SceneManager& scenes);

}  // namespace app
