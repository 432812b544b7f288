#include "platform/ui/OnScreenKeyboard.h"

#include <cmath>

#include <SDL.h>

#include "platform/render/Screen.h"

namespace engine {

void OnScreenKeyboard::Show(const Rect& screenArea) {
  _visible = true;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  // SDL measures from the top-left corner.
  SDL_Rect area{static_cast<int>(std::lround(screenArea.x)),
                static_cast<int>(std::lround(static_cast<float>(Screen::Height()) - screenArea.YMax())),
                static_cast<int>(std::lround(screenArea.width)), static_cast<int>(std::lround(screenArea.height))};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

void OnScreenKeyboard::Hide() {
  _visible = false;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
}

}  // namespace engine
