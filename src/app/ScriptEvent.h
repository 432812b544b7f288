#pragma once

#include <cstdint>
#include <string>

#include "platform/input/KeyCode.h"
#include "platform/scene/EnumNames.h"

namespace app {

// One timed event of a script file or a recording, for example
//   {"frame":300,"touch":"down","x":0.4,"y":1.2}   (world units; "space":"screen" for pixels)
//   {"frame":301,"touch":"down","x":30,"y":40,"space":"screen","finger":1}   (a second finger)
//   {"frame":310,"key":"escape"}                   (a press: down in 310, up in 311)
//   {"frame":312,"key":"backspace","state":"down"} (held until its "up")
//   {"frame":315,"text":"19"}                       (typed on the keyboard)
//   {"frame":318,"cancel":"all"}                    (every finger and key let go: focus lost)
//   {"frame":319,"scroll":-2,"x":225,"y":400,"space":"screen"}  (the wheel, 2 steps towards the player)
//   {"frame":320,"click":"Play Button"}
//   {"frame":330,"type":"1999","into":"Year Input Field"}
//   {"frame":400,"dump":"state-400.json"}
//   {"frame":400,"screenshot":"f400.png"}
// Touch phases, key states and key names are written in lower case ("leftarrow").
struct ScriptEvent {
  enum class Kind { Touch, Key, Text, CancelAll, Click, Type, Dump, Screenshot, Scroll };
  enum class TouchPhase { Down, Move, Up, Cancel };
  HF_DESCRIBE_NESTED_ENUM(TouchPhase, Down, Move, Up, Cancel)
  enum class KeyState { Press, Down, Up };
  HF_DESCRIBE_NESTED_ENUM(KeyState, Press, Down, Up)

  // "finger" tells the fingers of a script apart: the same number is the same finger
  // from its "down" to its "up". The mouse is finger 0.
  static constexpr int kMaxFinger = 1'000'000'000;
  // The last frame an event may name: over 500 years at 60 frames a second, and far
  // enough from the end of the numbers that a press's release (the next frame) fits.
  static constexpr int64_t kMaxFrame = 1'000'000'000'000;

  int64_t frame = 0;
  Kind kind = Kind::Touch;
  TouchPhase touchPhase = TouchPhase::Down;
  float x = 0.0f;
  float y = 0.0f;
  bool screenSpace = false;  // x, y in pixels (origin bottom-left) instead of world units
  int finger = 0;
  float scrollX = 0.0f;  // the wheel's tilt, and its turn (away from the player is up)
  float scrollY = 0.0f;
  engine::KeyCode key = engine::KeyCode::Escape;
  KeyState keyState = KeyState::Press;
  std::string text;  // key name, object name, typed text or output file
  std::string into;  // the input field a "type" event goes into

  // Input the game reads through its input module, as opposed to commands of a test run
  // (click, type into, dump, screenshot).
  bool IsInput() const {
    return kind == Kind::Touch || kind == Kind::Key || kind == Kind::Text || kind == Kind::CancelAll ||
           kind == Kind::Scroll;
  }
};

}  // namespace app
