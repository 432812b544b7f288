#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard (SDL's). Without a real display (offscreen or headless runs) it
// keeps an in-process copy, so copy and paste still work within the game.
class Clipboard {
 public:
  static void SetText(std::string_view text);
  static std::string GetText();
  static bool HasText() { return !GetText().empty(); }

 private:
  static bool SystemClipboardAvailable();
  static inline std::string _local;
};

}  // namespace engine
