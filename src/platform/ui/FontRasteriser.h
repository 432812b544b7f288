#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Font.h"

namespace engine {

// The device that turns font files into glyph coverage: labels are measured and drawn
// only through it. The SDL_ttf backend (ui/sdl) serves windows and headless runs alike,
// as it needs no display. The program installs how one is started (FontLibrary::
// SetRasteriserStarter); each FontLibrary starts its own and closes its fonts before it.
class FontRasteriser {
 public:
  // Starts a rasteriser; null with `error` set when it cannot start.
  using Starter = std::function<std::unique_ptr<FontRasteriser>(std::string& error)>;

  virtual ~FontRasteriser() = default;

  // The font file at `path` at `pixelSize` pixels (the em size), hinted lightly. Null
  // with `error` set when the file cannot be used as a font. `embolden` draws the
  // regular face heavier (for a bold label without a bold file).
  virtual std::unique_ptr<Font> OpenFont(const std::string& path, int pixelSize, bool embolden, std::string& error) = 0;
};

}  // namespace engine
