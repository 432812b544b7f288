/*
 * Opens fonts through the installed rasteriser and caches them by name, weight and size, failures
 * included. The map holds plain pointers into the list that owns the fonts, so several keys can
 * share one.
 */
#include "platform/ui/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/LogStream.h"
#include "platform/services/AssetPaths.h"

namespace engine {

FontLibrary::FontLibrary() {
  std::string error;
  if (const FontRasteriser::Starter& start = InstalledStarter())
    _rasteriser = start(error);
  else
    error = "the program installed no font rasteriser";
  if (!_rasteriser) LogStream::Emit(LogType::Error, "Text cannot be drawn: " + error);
}

FontLibrary::~FontLibrary() {
  // Every font goes before the rasteriser that made it.
  _fonts.clear();
  _opened.clear();
  _rasteriser.reset();
}

int FontLibrary::QuantizePixelSize(float pixels) {
  // Written as a negation so that NaN also gives 1.
  if (!(pixels > 1.0f)) return 1;
  if (pixels <= 32.0f) return static_cast<int>(std::lround(pixels));
  // Rounds to the nearest power of 1.06 above 32: 50 gives 7.66, so 8 steps and 51 pixels; 52
  // lands on 51 too.
  const float steps = std::round(std::log(pixels / 32.0f) / std::log(1.06f));
  return std::min(1024, static_cast<int>(std::lround(32.0f * std::pow(1.06f, steps))));
}

Font* FontLibrary::Get(std::string_view file, bool bold, int pixelSize) {
  if (!_rasteriser) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1024);
  const std::string_view name = file.empty() ? kDefaultFont : file;
  // Looked up without making a string: labels ask for their font every time they change.
  if (auto it = _fonts.find(std::make_tuple(name, bold, pixelSize)); it != _fonts.end()) return it->second;
  const auto key = std::make_tuple(std::string(name), bold, pixelSize);
  Font* font = Open(std::get<0>(key), bold, pixelSize);
  // The name check ends the recursion when the default font itself fails.
  if (!font && std::get<0>(key) != kDefaultFont) font = Get(kDefaultFont, bold, pixelSize);
  // A null result is stored as well, so a failed font is not tried again at every request.
  _fonts.emplace(key, font);
  return font;
}

Font* FontLibrary::Open(const std::string& file, bool bold, int pixelSize) {
  const std::filesystem::path regular = AssetPaths::Resolve(file);
  std::filesystem::path path = regular;
  bool embolden = false;
  if (bold) {
    std::filesystem::path boldPath = regular;
    boldPath.replace_filename(regular.stem().string() + "-Bold" + regular.extension().string());
    if (std::filesystem::exists(boldPath))
      path = boldPath;
    else
      embolden = true;
  }
  std::string error;
  std::unique_ptr<Font> font = _rasteriser->OpenFont(path.string(), pixelSize, embolden, error);
  if (!font) {
    // Keyed by path alone, so a file failing at several sizes is logged once.
    if (_reported.insert(path.string()).second)
      LogStream::Emit(LogType::Error, "Font \"" + path.string() + "\" cannot be opened: " + error);
    return nullptr;
  }
  // The returned pointer stays valid as the vector grows, because only the owning pointers move.
  return _opened.emplace_back(std::move(font)).get();
}

}  // namespace engine
