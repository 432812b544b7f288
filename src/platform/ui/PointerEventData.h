#pragma once

#include "platform/core/Vector2.h"

namespace engine {

class GameObject;

// What the event system tells the handlers about the interface's pointer (the first
// finger, or the mouse). Positions are screen pixels from the bottom-left corner.
struct PointerEventData {
  Vector2 position;
  // Movement since the previous pointer event.
  Vector2 delta;
  // Where the pointer went down.
  Vector2 pressPosition;
  // The top-most raycast target under the pointer now, and when it went down.
  GameObject* pointerCurrentRaycast = nullptr;
  GameObject* pointerPressRaycast = nullptr;
  // The object that took the press (its down, up and click), and the one being dragged.
  GameObject* pointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
  bool dragging = false;
  // Cleared when a drag starts on another object than the pressed one: no click then.
  bool eligibleForClick = false;
};

}  // namespace engine
