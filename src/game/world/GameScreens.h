#pragma once

#include "game/base/Provided.h"

namespace game {

class TutorialPages;

// What the world asks of the screens above it; the screen controller answers. Without
// one, no game screen is in front, so no game runs.
class GameScreens : public Provided<GameScreens> {
 public:
  // The game screen (the HUD) is in front: only then does a game run and count down.
  virtual bool GameScreenInFront() const = 0;
  // The game is over: its screen comes up.
  virtual void DisplayGameOver() = 0;
  // Whether the pause button may pause (not during the countdowns).
  virtual void AllowPause(bool allowed) = 0;
  // The tutorial pages of the interface, or null when it has none.
  virtual TutorialPages* Tutorial() const = 0;

 protected:
  ~GameScreens() = default;
};

}  // namespace game
