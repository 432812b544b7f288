#pragma once

#include <SDL_events.h>

#include "platform/core/Vector2.h"

namespace engine {

class InputModule;

// The SDL backend of input: the run loop hands it every polled event. Fingers of a
// touch screen become touches; on desktop the mouse, while its left button is held, is
// the first finger; Escape and the Android back button are the back key (Escape).
// Positions become screen pixels with the origin at the bottom-left corner.
class SdlInput {
 public:
  // Call before SDL_Init: keeps the Android back button for the game (as the back key)
  // instead of letting the system close the app.
  static void ConfigureHints();
  // Feeds the engine's input module. Returns true when the event was input.
  static bool HandleEvent(const SDL_Event& event);
  static bool HandleEvent(const SDL_Event& event, InputModule& input);

 private:
  static bool HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, InputModule& input);
  static bool HandleMouseButton(const SDL_MouseButtonEvent& button, InputModule& input);
  static bool HandleMouseMotion(const SDL_MouseMotionEvent& motion, InputModule& input);
  static bool HandleMouseWheel(const SDL_MouseWheelEvent& wheel, InputModule& input);
  static bool HandleKey(const SDL_KeyboardEvent& key, InputModule& input);
  static bool HandleWindow(const SDL_WindowEvent& window, InputModule& input);
  // A mouse position in window points as screen pixels from the bottom-left corner.
  static Vector2 MouseToScreen(Uint32 windowId, int x, int y, const InputModule& input);
  // A finger position normalised to the window (0..1, y down) as screen pixels.
  static Vector2 FingerToScreen(Uint32 windowId, float x, float y, const InputModule& input);
};

}  // namespace engine
