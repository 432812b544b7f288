#pragma once

namespace engine {

// The keys the game and its interface listen to. Escape is also the device's back
// button on Android.
enum class KeyCode {
  Escape,
  Return,
  Backspace,
  Delete,
  Tab,
  Space,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Home,
  End,
  Count
};

}  // namespace engine
