#pragma once

#include <optional>
#include <string>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace engine {

class InputModule;

// What the fingers and keys did this frame, for game code and the interface. Reads the
// engine's input module (made on first use), so it needs an engine.
//
// Positions are screen pixels with the origin at the bottom-left corner.
class Input {
 public:
  // Fingers on the screen, or lifted this frame. With multi-touch off, at most 1.
  static int TouchCount();
  // The touch at `index` (0 is the finger that has been down longest). An index out of
  // range gives a cancelled touch with fingerId -1 and a log line.
  static Touch GetTouch(int index);

  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // The interface's pointer: the first finger to go down on an empty screen (on
  // desktop the mouse while its left button is held), from the frame it goes down
  // (Began) to the frame it is lifted (Ended or Canceled). Null when there is none.
  static std::optional<Touch> Pointer();
  static bool PointerWentDown();
  static bool PointerWentUp();

  // Held this frame / went down this frame / went up this frame. The back key is
  // KeyCode::Escape on every platform.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Text typed this frame (UTF-8).
  static const std::string& InputString();
  // The mouse wheel this frame: steps turned (y away from the player), and where the
  // pointer stood, in screen pixels.
  static Vector2 MouseScrollDelta();
  static Vector2 MouseScrollPosition();

 private:
  static InputModule& Module();
};

}  // namespace engine
