#pragma once

#include <memory>
#include <string>

#include "platform/ui/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A font file opened by SDL_ttf at one pixel size. Closed before SDL_ttf is shut down:
// the SdlFontRasteriser that made it outlives it.
class SdlFont final : public Font {
 public:
  // Null with `error` set when SDL_ttf cannot use the file.
  static std::unique_ptr<SdlFont> Open(const std::string& path, int pixelSize, bool embolden, std::string& error);
  ~SdlFont() override;
  SdlFont(const SdlFont&) = delete;
  SdlFont& operator=(const SdlFont&) = delete;

  int Ascent() const override;
  int LineSkip() const override;
  int Width(const char* utf8) const override;
  bool Render(const char* utf8, Coverage& coverage) const override;

 private:
  explicit SdlFont(TTF_Font* handle) : _handle(handle) {}
  TTF_Font* _handle;
};

}  // namespace engine
