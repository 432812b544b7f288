#pragma once

#include <array>
#include <initializer_list>

#include "game/ui/UIController.h"

namespace game {

// One way of bringing a screen to the front, as a row of the screen controller's table.
// The transition looks up the screen in front among its `from` entries: a screen it
// may leave is hidden as the entry says (which pops it off the stack) and the new
// screen is shown (which pushes it); a screen that stays in front keeps it quietly;
// any other screen refuses the transition with a log line.
struct UITransition {
  using UIType = UIController::UIType;

  // A screen hidden on the way, with or without the shared background.
  struct Hide {
    UIType screen = UIType::Display;  // Display: no screen
    bool background = false;
  };

  // What the transition does when it finds `front` in front.
  struct From {
    UIType front = UIType::Display;
    // Hidden in this order before the new screen shows.
    std::array<Hide, 2> hides{};
    // The screen in front stays there and nothing is shown (no refusal either).
    bool staysInFront = false;
  };

  enum class Click { Silent, Plays };
  enum class Background { Without, With };
  // Whether designer files may wire a button to the transition by its name.
  enum class Designers { CodeOnly, Wire };

  // The public transition the row drives; designers name it "DisplayUI" + the screen.
  void (UIController::*transition)();
  UIType screen;
  Background background;
  Click click;
  Designers designers;
  std::initializer_list<From> from;
};

}  // namespace game
