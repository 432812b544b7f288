#pragma once

#include "platform/core/Vector2.h"

namespace engine {

// Where a finger is in its life on the screen. Began, Ended and Canceled last exactly
// one frame; a finger that stays down without moving is Stationary.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen (on desktop the mouse, while its left button is held).
struct Touch {
  // Small and reused: the lowest number no other finger on the screen has. The first
  // finger that goes down while the screen is empty is always 0.
  int fingerId = 0;
  // Screen pixels with the origin at the bottom-left corner, as the camera measures them.
  Vector2 position;
  // Change of position since the previous frame.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
