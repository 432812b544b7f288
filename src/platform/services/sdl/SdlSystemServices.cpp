/*
 * Forwards system requests to SDL and turns its C strings and return codes into std::string
 * results and error text. The constructor is private, so objects come from OpenIfDisplayed, which
 * gives one only when SDL video runs on a driver other than offscreen or dummy.
 */
#include "platform/services/sdl/SdlSystemServices.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/core/LogStream.h"
#include "platform/services/null/NetworkInterfaces.h"

namespace engine {

std::unique_ptr<SdlSystemServices> SdlSystemServices::OpenIfDisplayed() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) return nullptr;
  return std::unique_ptr<SdlSystemServices>(new SdlSystemServices());
}

void SdlSystemServices::RequestQuit() {
  // Without SDL's event subsystem the request is dropped.
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

void SdlSystemServices::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string SdlSystemServices::ClipboardText() {
  char* text = SDL_GetClipboardText();
  std::string result = text != nullptr ? text : "";
  // SDL allocated this text, so it is copied first and then released with SDL_free, which accepts
  // null.
  SDL_free(text);
  return result;
}

void SdlSystemServices::StartTextInput(const Rect& area) {
  // SDL takes whole pixels: lround turns 10.6 into 11, where a bare cast would give 10.
  SDL_Rect pixels{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                  static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
  SDL_SetTextInputRect(&pixels);
  SDL_StartTextInput();
}

void SdlSystemServices::StopTextInput() { SDL_StopTextInput(); }

bool SdlSystemServices::OpenUrl(const std::string& url, std::string& error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  error = SDL_GetError();
  return false;
}

SystemServices::NetworkReachability SdlSystemServices::InternetReachability() {
  return NetworkInterfaces::Reachability();
}

void SdlSystemServices::Vibrate() { LogStream::Emit(LogType::Log, "Vibrate (a desktop has no vibrator to shake)"); }

void SdlSystemServices::ShowErrorMessage(const std::string& title, const std::string& text) {
  // Over the game's window when it has the keyboard, which it has when F5 was pressed.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), SDL_GetKeyboardFocus());
}

std::string SdlSystemServices::PrivateDataFolder(std::string_view productName, std::string& error) {
  char* path = SDL_GetPrefPath("", std::string(productName).c_str());
  if (path == nullptr) {
    error = SDL_GetError();
    // An empty path marks failure, with the reason in error.
    return {};
  }
  // Copied before SDL_free releases the original. SDL ends the path with a separator, which the
  // loop below strips; its size check keeps a lone "/" from becoming empty.
  std::string text = path;
  SDL_free(path);
  while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
  return text;
}

}  // namespace engine
