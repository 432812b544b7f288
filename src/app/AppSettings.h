#pragma once

#include <string_view>

namespace app {

// The game's own settings that the platform is told at start-up: its name (the window's
// title and the name of its data folder) and the portrait screen its scenes are laid
// out for (the window's first size, the picture of headless runs, the cameras' shape).
class AppSettings {
 public:
  static constexpr std::string_view kProductName = "Honey Flick";
  static constexpr int kPortraitWidth = 450;
  static constexpr int kPortraitHeight = 800;

  // Gives them to the platform; before the first engine.
  static void Apply();
};

}  // namespace app
