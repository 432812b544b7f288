#include "platform/ui/Clipboard.h"

#include <SDL.h>

namespace engine {

bool Clipboard::SystemClipboardAvailable() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  return name != "offscreen" && name != "dummy" && !name.empty();
}

void Clipboard::SetText(std::string_view text) {
  _local.assign(text);
  if (SystemClipboardAvailable()) SDL_SetClipboardText(_local.c_str());
}

std::string Clipboard::GetText() {
  if (!SystemClipboardAvailable()) return _local;
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

}  // namespace engine
