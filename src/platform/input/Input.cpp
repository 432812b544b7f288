/*
 * Gives game code static access to the touches, keys, text and wheel turns of the current frame.
 * No state is held here: Module() looks up the current engine's input module and the calls forward
 * to it. What they report about fingers and keys therefore changes when that module runs its input
 * stage.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/core/LogStream.h"
#include "platform/input/InputModule.h"

namespace engine {

InputModule& Input::Module() { return Engine::Current().Module<InputModule>(); }

int Input::TouchCount() { return Module().TouchCount(); }

Touch Input::GetTouch(int index) {
  if (std::optional<Touch> touch = Module().GetTouch(index)) return *touch;
  LogStream::Emit(LogType::Error, "Input::GetTouch(" + std::to_string(index) + ") is out of range: there are " +
                                      std::to_string(TouchCount()) + " touches");
  // The module hands out ids from 0 up, so -1 matches no real finger, and Canceled tells the
  // caller that this touch is already over.
  Touch none;
  none.fingerId = -1;
  none.phase = TouchPhase::Canceled;
  return none;
}

bool Input::MultiTouchEnabled() { return Module().MultiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool enabled) { Module().SetMultiTouchEnabled(enabled); }

std::optional<Touch> Input::Pointer() { return Module().Pointer(); }

Vector2 Input::MouseScrollDelta() { return Module().ScrollDelta(); }
Vector2 Input::MouseScrollPosition() { return Module().ScrollPosition(); }

bool Input::PointerWentDown() {
  const std::optional<Touch> pointer = Pointer();
  return pointer && pointer->phase == TouchPhase::Began;
}

// A cancelled press counts as released too, so code that waits for the end of a press also gets
// one when focus is lost.
bool Input::PointerWentUp() {
  const std::optional<Touch> pointer = Pointer();
  return pointer && (pointer->phase == TouchPhase::Ended || pointer->phase == TouchPhase::Canceled);
}

bool Input::GetKey(KeyCode key) { return Module().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Module().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Module().GetKeyUp(key); }
const std::string& Input::InputString() { return Module().InputString(); }

}  // namespace engine
