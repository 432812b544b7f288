#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/RawInputEvent.h"

namespace engine {

class InputModule;

// Input for headless runs, replays and tests: events planned for given frames, handed to
// the input module through the same raw events the SDL backend produces. Positions are
// screen pixels with the origin at the bottom-left corner, or world units turned into
// pixels through the main camera when the event is delivered; `finger` tells fingers of
// a multi-touch script apart.
//
//   ScriptedInput script;
//   script.TouchDown(10, {200, 300});
//   script.TouchMove(12, {260, 340});
//   script.TouchUp(14, {260, 340});
//   ... before each engine frame N: script.DeliverUpTo(N, input);
class ScriptedInput {
 public:
  enum class Space { Screen, World };

  void TouchDown(int64_t frame, Vector2 position, int finger = 0, Space space = Space::Screen);
  void TouchMove(int64_t frame, Vector2 position, int finger = 0, Space space = Space::Screen);
  void TouchUp(int64_t frame, Vector2 position, int finger = 0, Space space = Space::Screen);
  void TouchCancel(int64_t frame, int finger = 0);
  // Every finger lifted and every held key let go, as when the window loses the focus.
  void CancelAll(int64_t frame);
  void KeyDown(int64_t frame, KeyCode key);
  void KeyUp(int64_t frame, KeyCode key);
  // Down in `frame`, up in the next one: a press of the key, such as the back key.
  void KeyPress(int64_t frame, KeyCode key);
  void TypeText(int64_t frame, std::string utf8);
  // The mouse wheel turned by `steps` (y away from the player) with the pointer at `position`.
  void Scroll(int64_t frame, Vector2 position, Vector2 steps, Space space = Space::Screen);

  // Hands every event planned for `frame` or earlier to the module, in the order they
  // were planned within a frame, and forgets them. A touch in world units with no main
  // camera to place it is left out, with a warning.
  void DeliverUpTo(int64_t frame, InputModule& input);
  size_t PendingCount() const { return _entries.size() - _delivered; }
  // The frame of the last event planned, or 0 when none is.
  int64_t LastFrame() const { return _entries.empty() ? 0 : _lastFrame; }

 private:
  struct Entry {
    int64_t frame = 0;
    RawInputEvent event;
    std::string text;  // a TypeText entry when not empty
    Space space = Space::Screen;
  };
  void PlanTouch(int64_t frame, RawInputEvent::Kind kind, Vector2 position, int finger, Space space);
  void Plan(Entry entry);
  void SortPending();
  static void Deliver(const Entry& entry, InputModule& input);
  static int64_t PointerIdOf(int finger) { return finger; }

  // [0, _delivered) are done; the rest is sorted by frame, planning order kept within a
  // frame, whenever _sorted is true.
  std::vector<Entry> _entries;
  size_t _delivered = 0;
  bool _sorted = true;
  int64_t _lastFrame = 0;
};

}  // namespace engine
