#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard, through the installed system services: the desktop's or
// phone's in a window; without a display, a copy inside the process, so copy and paste
// still work within the game.
class Clipboard {
 public:
  static void SetText(std::string_view text);
  static std::string GetText();
  static bool HasText() { return !GetText().empty(); }
};

}  // namespace engine
