#pragma once

#include "platform/core/Rect.h"

namespace engine {

// Asks the system for text entry: text input events, and on phones the
// on-screen keyboard, placed so that `screenArea` (pixels, bottom-left origin: the
// field being edited) stays visible.
class OnScreenKeyboard {
 public:
  static void Show(const Rect& screenArea);
  static void Hide();
  static bool IsVisible() { return _visible; }

 private:
  static inline bool _visible = false;
};

}  // namespace engine
