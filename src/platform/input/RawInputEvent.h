#pragma once

#include <cstdint>
#include <limits>

#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"

namespace engine {

// One event as a platform backend (SDL, a script) reports it, before the input module
// turns the queue of them into the frame's touches and keys.
struct RawInputEvent {
  enum class Kind {
    PointerDown,    // a finger (or the mouse button) went down at `position`
    PointerMove,    // it moved to `position`
    PointerUp,      // it was lifted at `position`
    PointerCancel,  // the system took it away (a call, a lost window focus)
    CancelAll,      // every finger is cancelled and every held key released
    KeyDown,
    KeyUp,
    Scroll,  // the mouse wheel turned by `scroll` steps (y: away from the player) over `position`
  };

  // The pointer id the desktop backend gives the mouse; finger ids of touch devices
  // never come near it.
  static constexpr int64_t MousePointerId = std::numeric_limits<int64_t>::min() + 1;

  Kind kind = Kind::PointerDown;
  // The backend's id of the finger: stays the same from down to up.
  int64_t pointerId = 0;
  // Screen pixels, origin at the bottom-left corner.
  Vector2 position;
  KeyCode key = KeyCode::Escape;
  Vector2 scroll;

  static RawInputEvent Pointer(Kind kind, int64_t pointerId, Vector2 position) {
    RawInputEvent e;
    e.kind = kind;
    e.pointerId = pointerId;
    e.position = position;
    return e;
  }
  static RawInputEvent Key(Kind kind, KeyCode key) {
    RawInputEvent e;
    e.kind = kind;
    e.key = key;
    return e;
  }
  static RawInputEvent Scroll(Vector2 position, Vector2 steps) {
    RawInputEvent e;
    e.kind = Kind::Scroll;
    e.position = position;
    e.scroll = steps;
    return e;
  }
  static RawInputEvent Cancel() {
    RawInputEvent e;
    e.kind = Kind::CancelAll;
    return e;
  }
};

}  // namespace engine
