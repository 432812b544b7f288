#include "platform/headless/ScriptedInput.h"

#include <algorithm>
#include <limits>

#include "platform/core/LogStream.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"

namespace engine {

using Kind = RawInputEvent::Kind;

void ScriptedInput::TouchDown(int64_t frame, Vector2 position, int finger, Space space) {
  PlanTouch(frame, Kind::PointerDown, position, finger, space);
}

void ScriptedInput::TouchMove(int64_t frame, Vector2 position, int finger, Space space) {
  PlanTouch(frame, Kind::PointerMove, position, finger, space);
}

void ScriptedInput::TouchUp(int64_t frame, Vector2 position, int finger, Space space) {
  PlanTouch(frame, Kind::PointerUp, position, finger, space);
}

void ScriptedInput::TouchCancel(int64_t frame, int finger) {
  // Marked as screen space so that delivery needs no camera.
  PlanTouch(frame, Kind::PointerCancel, {}, finger, Space::Screen);
}

void ScriptedInput::CancelAll(int64_t frame) { Plan({frame, RawInputEvent::Cancel(), {}, Space::Screen}); }

void ScriptedInput::KeyDown(int64_t frame, KeyCode key) {
  Plan({frame, RawInputEvent::Key(Kind::KeyDown, key), {}, Space::Screen});
}

void ScriptedInput::KeyUp(int64_t frame, KeyCode key) {
  Plan({frame, RawInputEvent::Key(Kind::KeyUp, key), {}, Space::Screen});
}

void ScriptedInput::KeyPress(int64_t frame, KeyCode key) {
  KeyDown(frame, key);
  // The last frame there is has no next one: the key is let go in the same frame.
  KeyUp(frame < std::numeric_limits<int64_t>::max() ? frame + 1 : frame, key);
}

void ScriptedInput::TypeText(int64_t frame, std::string utf8) {
  // Deliver tells text from raw events by the text not being empty, so an empty string would go
  // out as a default raw event.
  if (utf8.empty()) return;
  Plan({frame, {}, std::move(utf8), Space::Screen});
}

void ScriptedInput::Scroll(int64_t frame, Vector2 position, Vector2 steps, Space space) {
  Plan({frame, RawInputEvent::Scroll(position, steps), {}, space});
}

void ScriptedInput::PlanTouch(int64_t frame, Kind kind, Vector2 position, int finger, Space space) {
  Plan({frame, RawInputEvent::Pointer(kind, PointerIdOf(finger), position), {}, space});
}

void ScriptedInput::Plan(Entry entry) {
  // Kept in planning order until the next delivery sorts them all at once: placing each
  // in its frame on arrival moved every later entry, so a script of many events in one
  // frame took time by the square of their number.
  if (!_entries.empty() && entry.frame < _entries.back().frame) _sorted = false;
  _lastFrame = _entries.empty() ? entry.frame : std::max(_lastFrame, entry.frame);
  _entries.push_back(std::move(entry));
}

void ScriptedInput::SortPending() {
  if (_sorted) return;
  std::stable_sort(_entries.begin() + static_cast<std::ptrdiff_t>(_delivered), _entries.end(),
                   [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
  _sorted = true;
}

void ScriptedInput::DeliverUpTo(int64_t frame, InputModule& input) {
  SortPending();
  while (_delivered < _entries.size() && _entries[_delivered].frame <= frame) Deliver(_entries[_delivered++], input);
}

void ScriptedInput::Deliver(const Entry& entry, InputModule& input) {
  if (!entry.text.empty()) {
    input.PushText(entry.text);
    return;
  }
  if (entry.space == Space::Screen) {
    input.Push(entry.event);
    return;
  }
  // World units are placed where the camera shows them now, as a finger on that spot.
  const Camera* camera = Camera::Main();
  // The entry already counts as delivered, so a dropped touch is not tried again later.
  if (camera == nullptr) {
    LogStream::Emit(LogType::Warning, "Script touch at frame " + std::to_string(entry.frame) +
                                          " is in world units but there is no camera");
    return;
  }
  RawInputEvent event = entry.event;
  event.position = Vector2(camera->WorldToScreenPoint({event.position.x, event.position.y, 0.0f}));
  input.Push(event);
}

}  // namespace engine
