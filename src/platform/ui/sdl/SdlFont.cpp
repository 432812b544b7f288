/*
 * Wraps one SDL_ttf font handle, owned from Open until the destructor, to measure UTF-8 text and
 * render it to one coverage byte per pixel. Measuring and rendering share the handle, so the style
 * and hinting set in Open hold for both. Failures come back as null, 0 or false.
 */
#include "platform/ui/sdl/SdlFont.h"

#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>

namespace engine {

std::unique_ptr<SdlFont> SdlFont::Open(const std::string& path, int pixelSize, bool embolden, std::string& error) {
  TTF_Font* handle = TTF_OpenFont(path.c_str(), pixelSize);
  if (handle == nullptr) {
    error = TTF_GetError();
    return nullptr;
  }
  if (embolden) TTF_SetFontStyle(handle, TTF_STYLE_BOLD);
  TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
  return std::unique_ptr<SdlFont>(new SdlFont(handle));
}

SdlFont::~SdlFont() { TTF_CloseFont(_handle); }

int SdlFont::Ascent() const { return TTF_FontAscent(_handle); }

int SdlFont::LineSkip() const { return TTF_FontLineSkip(_handle); }

int SdlFont::Width(const char* utf8) const {
  int width = 0, height = 0;
  return TTF_SizeUTF8(_handle, utf8, &width, &height) == 0 ? width : 0;
}

// When it returns false, `coverage` is left as it was.
bool SdlFont::Render(const char* utf8, Coverage& coverage) const {
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(_handle, utf8, SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return false;
  SDL_Surface* surface = rendered;
  if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    // The first surface is freed before the check, so it goes whether or not the conversion
    // worked; after this `surface` is the only one left to free.
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return false;
  }
  coverage.width = surface->w;
  coverage.height = surface->h;
  const size_t pixels = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h);
  // Room to grow, so a counter that gains a wider digit renders into the same buffer.
  if (coverage.alpha.capacity() < pixels) coverage.alpha.reserve(pixels + pixels / 2);
  coverage.alpha.resize(pixels);
  // White text blended onto nothing: the coverage is each pixel's alpha.
  for (int y = 0; y < surface->h; ++y) {
    // Source rows are stepped by pitch, which may be more than w * 4 bytes, while the output is
    // packed at w bytes a row.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                               static_cast<size_t>(y) * static_cast<size_t>(surface->pitch));
    std::uint8_t* out = coverage.alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(surface->w);
    // ARGB8888 is a packed 32-bit value with alpha in its top byte on either byte order:
    // 0x80FFFFFF gives 0x80.
    for (int x = 0; x < surface->w; ++x) out[x] = static_cast<std::uint8_t>((row[x] >> 24) & 0xFF);
  }
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace engine
