#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/FontRasteriser.h"

namespace engine {

// The fonts of labels, opened once per file, weight and pixel size. Files are under
// assets/ ("fonts/DejaVuSans.ttf"); the bold face of "X.ttf" is "X-Bold.ttf" beside it
// (or the regular face emboldened when there is none). A font that cannot be opened
// is reported once, and the default font stands in for it. The fonts come from the
// rasteriser the program installed (SetRasteriserStarter), started by each library.
class FontLibrary {
 public:
  static constexpr std::string_view kDefaultFont = "fonts/DejaVuSans.ttf";

  // How libraries start their rasteriser, installed by the program before its engine
  // (the SDL_ttf one). Kept across engines. Without one every label draws nothing, with
  // a log line.
  static void SetRasteriserStarter(FontRasteriser::Starter starter) { InstalledStarter() = std::move(starter); }

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Null when not even the default font can be opened (labels then draw nothing).
  Font* Get(std::string_view file, bool bold, int pixelSize);
  // Pixel sizes labels are rasterised at: whole pixels up to 32, then steps of about
  // 6%, so a label growing in an animation is drawn again only a few times.
  static int QuantizePixelSize(float pixels);
  int OpenFontCount() const { return static_cast<int>(_opened.size()); }

 private:
  Font* Open(const std::string& file, bool bold, int pixelSize);
  static FontRasteriser::Starter& InstalledStarter() {
    static FontRasteriser::Starter starter;
    return starter;
  }

  // Declared before the fonts, so that they are closed before it even without the
  // destructor's help.
  std::unique_ptr<FontRasteriser> _rasteriser;
  // Compares a stored key with a looked-up one whose name is a string_view, so a lookup
  // makes no string (spelled out: not every standard library compares tuples of
  // different types).
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const std::string_view nameA = std::get<0>(a), nameB = std::get<0>(b);
      if (nameA != nameB) return nameA < nameB;
      if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) < std::get<1>(b);
      return std::get<2>(a) < std::get<2>(b);
    }
  };
  // A font that cannot be opened maps to the default font standing in for it, so one
  // font may be listed under several keys: the fonts are owned by `_opened` alone.
  std::map<std::tuple<std::string, bool, int>, Font*, KeyLess> _fonts;
  std::vector<std::unique_ptr<Font>> _opened;
  std::set<std::string, std::less<>> _reported;
};

}  // namespace engine
