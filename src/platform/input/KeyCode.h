#pragma once

#include "platform/scene/EnumNames.h"

namespace engine {

// The keys the game and its interface listen to. Escape is also the device's back
// button on Android; F5 reloads the scene from its files in a window.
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
  F5,
};
HF_DESCRIBE_ENUM(KeyCode, Escape, Return, Backspace, Delete, Tab, Space, LeftArrow, RightArrow, UpArrow, DownArrow,
                 Home, End, F5)

}  // namespace engine
