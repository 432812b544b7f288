#pragma once

#include <cstdint>
#include <string>

namespace app {

// One timed event of a script file, for example
//   {"frame":300,"touch":"down","x":0.4,"y":1.2}   (world units; "space":"screen" for pixels)
//   {"frame":310,"key":"escape"}
//   {"frame":320,"click":"Play Button"}
//   {"frame":330,"type":"1999","into":"Year Input Field"}
//   {"frame":400,"dump":"state-400.json"}
//   {"frame":400,"screenshot":"f400.png"}
struct ScriptEvent {
  enum class Kind { Touch, Key, Click, Type, Dump, Screenshot };
  enum class TouchPhase { Down, Move, Up, Cancel };

  int64_t frame = 0;
  Kind kind = Kind::Touch;
  TouchPhase touchPhase = TouchPhase::Down;
  float x = 0.0f;
  float y = 0.0f;
  bool screenSpace = false;  // x, y in pixels (origin bottom-left) instead of world units
  std::string text;          // key name, object name, typed text or output file
  std::string into;          // the input field a "type" event goes into
};

}  // namespace app
