#pragma once

#include "game/base/Provided.h"

namespace game {

// What the flick detector asks of the game above it; the world controller answers.
class FlickGame : public Provided<FlickGame> {
 public:
  // A game is being played or is counting down to its start: touches become flicks.
  virtual bool TakesFlicks() const = 0;

 protected:
  ~FlickGame() = default;
};

}  // namespace game
