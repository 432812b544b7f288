#pragma once

#include "game/base/Provided.h"

namespace engine {
class Canvas;
}

namespace game {

// What the flick detector asks of the screens above it; the screen controller answers.
class FlickScreens : public Provided<FlickScreens> {
 public:
  // The tutorial pages are in front (flicks may be let through while they are).
  virtual bool TutorialScreenInFront() const = 0;
  // The canvas of the screens, whose scale turns the ignored rectangles' sizes into
  // screen pixels; null when there is none.
  virtual const engine::Canvas* ScreenCanvas() const = 0;

 protected:
  ~FlickScreens() = default;
};

}  // namespace game
