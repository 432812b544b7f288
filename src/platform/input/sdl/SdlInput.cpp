/*
 * Translates SDL events into raw input events and pushes them to the input module. HandleEvent
 * picks a handler by event type; the handlers drop what does not count as input here, turn
 * positions into screen pixels and report whether the event was consumed. Touch and mouse share
 * one path as pointers with different ids, so the copies SDL makes of one from the other must be
 * filtered out. The code keeps no state of its own: window sizes are asked for at each conversion,
 * with the module's screen size as the fallback.
 */
#include "platform/input/sdl/SdlInput.h"

#include <SDL.h>

#include <optional>

#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/input/KeyCode.h"
#include "platform/input/RawInputEvent.h"

namespace engine {

namespace {

// Mouse positions arrive in points while the module works in pixels; the ratio of the two sizes is
// the scale between them.
struct WindowMetrics {
  int pointWidth = 0;
  int pointHeight = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
};

// The window's size in points and in the pixels its renderer draws (they differ on a
// high-density display). Falls back to the input module's screen size.
WindowMetrics MetricsOf(Uint32 windowId, const InputModule& input) {
  // With no window to ask, points and pixels are taken as equal, so the mouse scale comes out as
  // 1.
  WindowMetrics m{input.ScreenWidth(), input.ScreenHeight(), input.ScreenWidth(), input.ScreenHeight()};
  SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
  if (window == nullptr) return m;
  SDL_GetWindowSize(window, &m.pointWidth, &m.pointHeight);
  // Stays in force when the window has no SDL renderer: one point then counts as one pixel.
  m.pixelWidth = m.pointWidth;
  m.pixelHeight = m.pointHeight;
  if (SDL_Renderer* renderer = SDL_GetRenderer(window))
    SDL_GetRendererOutputSize(renderer, &m.pixelWidth, &m.pixelHeight);
  return m;
}

// Gives nullopt for keys the game does not listen to, which makes HandleKey report the event as
// not input. The back button is checked by scancode first and by key symbol in the switch, so
// either one is enough.
std::optional<KeyCode> KeyCodeOf(const SDL_Keysym& keysym) {
  if (keysym.scancode == SDL_SCANCODE_AC_BACK) return KeyCode::Escape;
  switch (keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_F5:
      return KeyCode::F5;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    default:
      return std::nullopt;
  }
}

}  // namespace

// With this hint the back button arrives as an ordinary key event, which KeyCodeOf turns into
// Escape.
void SdlInput::ConfigureHints() { SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"); }

bool SdlInput::HandleEvent(const SDL_Event& event) {
  return HandleEvent(event, Engine::Current().Module<InputModule>());
}

// A true result means the event was recognised as input, not that something was queued: a repeated
// key returns true and pushes nothing.
bool SdlInput::HandleEvent(const SDL_Event& event, InputModule& input) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger, event.type, input);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event.button, input);
    case SDL_MOUSEMOTION:
      return HandleMouseMotion(event.motion, input);
    case SDL_MOUSEWHEEL:
      return HandleMouseWheel(event.wheel, input);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key, input);
    case SDL_TEXTINPUT:
      input.PushText(event.text.text);
      return true;
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window, input);
    case SDL_APP_WILLENTERBACKGROUND:
      // A finger held while the app leaves the screen is never lifted for us.
      input.Push(RawInputEvent::Cancel());
      return true;
    default:
      return false;
  }
}

bool SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, InputModule& input) {
  // Touches that SDL makes up from the mouse would press the first finger twice.
  if (finger.touchId == SDL_MOUSE_TOUCHID) return false;
  using Kind = RawInputEvent::Kind;
  // HandleEvent passes only the three finger types, so whatever is neither down nor up is a
  // motion.
  const Kind kind = type == SDL_FINGERDOWN ? Kind::PointerDown
                    : type == SDL_FINGERUP ? Kind::PointerUp
                                           : Kind::PointerMove;
  // A finger id is unique only on its touch device; fold the device in.
  const int64_t pointerId = static_cast<int64_t>(finger.fingerId) ^ (static_cast<int64_t>(finger.touchId) << 32);
  // The module matches down, move and up by this id, so it has to come out the same for all three.
  // Finger 3 on device 2 gives 8589934595, apart from finger 3 on device 1.
  input.Push(RawInputEvent::Pointer(kind, pointerId, FingerToScreen(finger.windowID, finger.x, finger.y, input)));
  return true;
}

bool SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& button, InputModule& input) {
  // Mouse events that SDL makes up from touches: the finger is already reported.
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
  // Only the left button gets this far, so down and up with the one mouse id always speak of the
  // same button.
  const auto kind =
      button.type == SDL_MOUSEBUTTONDOWN ? RawInputEvent::Kind::PointerDown : RawInputEvent::Kind::PointerUp;
  input.Push(RawInputEvent::Pointer(kind, RawInputEvent::MousePointerId,
                                    MouseToScreen(button.windowID, button.x, button.y, input)));
  return true;
}

bool SdlInput::HandleMouseWheel(const SDL_MouseWheelEvent& wheel, InputModule& input) {
  if (wheel.which == SDL_TOUCH_MOUSEID) return false;
  // A "natural" wheel reports its turns the other way round.
  const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  // The place of the turn is read from SDL's current mouse state, in window points like the other
  // mouse events, and so goes through the same conversion.
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  // Both axes take the flip: a flipped wheel reporting y = -2 is pushed as 2.
  input.Push(RawInputEvent::Scroll(MouseToScreen(wheel.windowID, x, y, input),
                                   {flip * static_cast<float>(wheel.x), flip * static_cast<float>(wheel.y)}));
  return true;
}

bool SdlInput::HandleMouseMotion(const SDL_MouseMotionEvent& motion, InputModule& input) {
  // Without the left button held the mouse is no finger, so plain hovering is not reported as
  // input.
  if (motion.which == SDL_TOUCH_MOUSEID || (motion.state & SDL_BUTTON_LMASK) == 0) return false;
  input.Push(RawInputEvent::Pointer(RawInputEvent::Kind::PointerMove, RawInputEvent::MousePointerId,
                                    MouseToScreen(motion.windowID, motion.x, motion.y, input)));
  return true;
}

bool SdlInput::HandleKey(const SDL_KeyboardEvent& key, InputModule& input) {
  const std::optional<KeyCode> code = KeyCodeOf(key.keysym);
  // Must come before the repeat test, so that a held key the game does not know is still left to
  // others.
  if (!code) return false;
  // Auto-repeat is not a new press.
  if (key.repeat != 0) return true;
  input.Push(
      RawInputEvent::Key(key.type == SDL_KEYDOWN ? RawInputEvent::Kind::KeyDown : RawInputEvent::Kind::KeyUp, *code));
  return true;
}

bool SdlInput::HandleWindow(const SDL_WindowEvent& window, InputModule& input) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Buttons and keys released in another window never come back to this one.
      input.Push(RawInputEvent::Cancel());
      return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      // If the window cannot be found, this returns the size the module already has, and setting
      // it again changes nothing.
      const WindowMetrics m = MetricsOf(window.windowID, input);
      input.SetScreenSize(m.pixelWidth, m.pixelHeight);
      return true;
    }
    default:
      return false;
  }
}

Vector2 SdlInput::MouseToScreen(Uint32 windowId, int x, int y, const InputModule& input) {
  const WindowMetrics m = MetricsOf(windowId, input);
  // The check avoids a division by zero while no size is known yet, such as before the module has
  // been given a screen size.
  const float scaleX = m.pointWidth > 0 ? static_cast<float>(m.pixelWidth) / static_cast<float>(m.pointWidth) : 1.0f;
  const float scaleY = m.pointHeight > 0 ? static_cast<float>(m.pixelHeight) / static_cast<float>(m.pointHeight) : 1.0f;
  // SDL measures y downwards from the top, so it is scaled first and then taken from the pixel
  // height. In a window of 400 x 300 points drawn at 800 x 600 pixels, the mouse at (100, 50)
  // becomes (200, 500).
  return {static_cast<float>(x) * scaleX, static_cast<float>(m.pixelHeight) - static_cast<float>(y) * scaleY};
}

Vector2 SdlInput::FingerToScreen(Uint32 windowId, float x, float y, const InputModule& input) {
  const WindowMetrics m = MetricsOf(windowId, input);
  // Finger positions are fractions of the window, so the size in points plays no part. At 800 x
  // 600 pixels, (0.25, 0.25) becomes (200, 450).
  return {x * static_cast<float>(m.pixelWidth), (1.0f - y) * static_cast<float>(m.pixelHeight)};
}

}  // namespace engine
