#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The pause screen. The game state machine decides, on every change of game state,
// whether the pause screen may open now (not during the start, continue and game-over
// countdowns).
class UIPause : public engine::Cloneable<UIPause, engine::Behaviour> {
 public:
  bool PauseEnabled() const { return _pauseEnabled; }
  void SetPause(bool state) { _pauseEnabled = state; }

 private:
  bool _pauseEnabled = true;
};

}  // namespace game
