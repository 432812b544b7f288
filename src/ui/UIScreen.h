#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The contract every screen keeps with the screen controller: Display brings the screen
// in front (and the shared UI background behind it when asked), Hide takes it away.
class UIScreen : public engine::Behaviour {
 public:
  virtual void Display(bool displayUIBackground) = 0;
  virtual void Hide(bool hideUIBackground) = 0;
};

}  // namespace game
