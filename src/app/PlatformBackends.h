#pragma once

namespace app {

// Chooses the platform's backends for this run and installs them: in a window the SDL
// ones, and the null ones wherever there is no display (headless runs, the offscreen
// driver, tests); fonts are SDL_ttf's in both, and ads the null stand-in's. A window's
// run calls it after starting SDL's video.
class PlatformBackends {
 public:
  static void Install(bool headless);
  // Back to the null backends (before SDL is shut down).
  static void Uninstall();
};

}  // namespace app
