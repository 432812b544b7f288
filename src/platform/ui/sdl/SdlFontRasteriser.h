#pragma once

#include <memory>
#include <string>

#include "platform/ui/FontRasteriser.h"

namespace engine {

// Fonts rasterised by SDL_ttf (FreeType), hinted lightly. It needs no display, so it
// serves a window's run, the offscreen picture of headless runs and the tests alike.
// Each one holds one count of SDL_ttf's start (every start is paired with a quit), so
// engines made one after another each start and stop it cleanly.
class SdlFontRasteriser final : public FontRasteriser {
 public:
  // Null with `error` set when SDL_ttf cannot start.
  static std::unique_ptr<SdlFontRasteriser> Start(std::string& error);
  ~SdlFontRasteriser() override;
  SdlFontRasteriser(const SdlFontRasteriser&) = delete;
  SdlFontRasteriser& operator=(const SdlFontRasteriser&) = delete;

  std::unique_ptr<Font> OpenFont(const std::string& path, int pixelSize, bool embolden, std::string& error) override;

 private:
  SdlFontRasteriser() = default;
};

}  // namespace engine
