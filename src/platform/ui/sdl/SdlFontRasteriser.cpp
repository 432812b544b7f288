/*
 * Keeps SDL_ttf started for as long as the object lives; fonts from OpenFont must be destroyed
 * before it, since their destructor still calls into the library.
 */
#include "platform/ui/sdl/SdlFontRasteriser.h"

#include <SDL_ttf.h>

#include "platform/ui/sdl/SdlFont.h"

namespace engine {

std::unique_ptr<SdlFontRasteriser> SdlFontRasteriser::Start(std::string& error) {
  if (TTF_Init() != 0) {
    error = TTF_GetError();
    return nullptr;
  }
  return std::unique_ptr<SdlFontRasteriser>(new SdlFontRasteriser());
}

SdlFontRasteriser::~SdlFontRasteriser() { TTF_Quit(); }

std::unique_ptr<Font> SdlFontRasteriser::OpenFont(const std::string& path, int pixelSize, bool embolden,
                                                  std::string& error) {
  return SdlFont::Open(path, pixelSize, embolden, error);
}

}  // namespace engine
