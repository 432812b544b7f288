#pragma once

#include <boost/describe/enum.hpp>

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
  Count
};
// Count is the size of the key table, not a key.
BOOST_DESCRIBE_ENUM(KeyCode, Escape, Return, Backspace, Delete, Tab, Space, LeftArrow, RightArrow, UpArrow, DownArrow,
                    Home, End, F5)

}  // namespace engine
