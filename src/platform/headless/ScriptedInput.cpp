#include "platform/headless/ScriptedInput.h"

#include <algorithm>

#include "platform/input/InputModule.h"

namespace engine {

using Kind = RawInputEvent::Kind;

void ScriptedInput::TouchDown(int64_t frame, Vector2 screenPixels, int finger) {
  Plan({frame, RawInputEvent::Pointer(Kind::PointerDown, PointerIdOf(finger), screenPixels), {}});
}

void ScriptedInput::TouchMove(int64_t frame, Vector2 screenPixels, int finger) {
  Plan({frame, RawInputEvent::Pointer(Kind::PointerMove, PointerIdOf(finger), screenPixels), {}});
}

void ScriptedInput::TouchUp(int64_t frame, Vector2 screenPixels, int finger) {
  Plan({frame, RawInputEvent::Pointer(Kind::PointerUp, PointerIdOf(finger), screenPixels), {}});
}

void ScriptedInput::TouchCancel(int64_t frame, int finger) {
  Plan({frame, RawInputEvent::Pointer(Kind::PointerCancel, PointerIdOf(finger), {}), {}});
}

void ScriptedInput::KeyDown(int64_t frame, KeyCode key) { Plan({frame, RawInputEvent::Key(Kind::KeyDown, key), {}}); }

void ScriptedInput::KeyUp(int64_t frame, KeyCode key) { Plan({frame, RawInputEvent::Key(Kind::KeyUp, key), {}}); }

void ScriptedInput::KeyPress(int64_t frame, KeyCode key) {
  KeyDown(frame, key);
  KeyUp(frame + 1, key);
}

void ScriptedInput::TypeText(int64_t frame, std::string utf8) {
  if (utf8.empty()) return;
  Plan({frame, {}, std::move(utf8)});
}

void ScriptedInput::Plan(Entry entry) {
  const auto at = std::upper_bound(_entries.begin() + static_cast<std::ptrdiff_t>(_delivered), _entries.end(),
                                   entry.frame, [](int64_t frame, const Entry& e) { return frame < e.frame; });
  _entries.insert(at, std::move(entry));
}

void ScriptedInput::DeliverUpTo(int64_t frame, InputModule& input) {
  while (_delivered < _entries.size() && _entries[_delivered].frame <= frame) {
    const Entry& entry = _entries[_delivered++];
    if (!entry.text.empty())
      input.PushText(entry.text);
    else
      input.Push(entry.event);
  }
}

}  // namespace engine
