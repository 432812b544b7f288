/*
 * Passes text entry requests to the application services and remembers whether entry is on.
 */
#include "platform/ui/OnScreenKeyboard.h"

#include "platform/render/Screen.h"
#include "platform/services/Application.h"

namespace engine {

// On a screen 1000 pixels high, an area whose YMax is 300 starts 700 from the top.
void OnScreenKeyboard::Show(const Rect& screenArea) {
  _visible = true;
  // The system measures from the top-left corner.
  const Rect fromTop{screenArea.x, static_cast<float>(Screen::Height()) - screenArea.YMax(), screenArea.width,
                     screenArea.height};
  Application::Services().StartTextInput(fromTop);
}

void OnScreenKeyboard::Hide() {
  _visible = false;
  Application::Services().StopTextInput();
}

}  // namespace engine
