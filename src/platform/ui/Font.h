#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One font file opened at one pixel size by the installed FontRasteriser: its line
// metrics, the width of a line of text, and a line rendered as coverage for a label to
// colour and blend. Made by the rasteriser and owned by the FontLibrary.
class Font {
 public:
  // A rendered line: one byte of coverage (0 = none, 255 = full) per pixel, row after
  // row, `width` bytes a row.
  struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
  };

  virtual ~Font() = default;

  // Pixels from the top of a line to its baseline.
  virtual int Ascent() const = 0;
  // Pixels from one line's top to the next line's.
  virtual int LineSkip() const = 0;
  // Width in pixels of a line of UTF-8 text; 0 when it cannot be measured.
  virtual int Width(const char* utf8) const = 0;
  // Renders a line of UTF-8 text into `coverage`, exactly `Width(utf8)` pixels wide (its
  // buffer is reused, so a label drawn again allocates nothing new). False when nothing
  // could be rendered.
  virtual bool Render(const char* utf8, Coverage& coverage) const = 0;
};

}  // namespace engine
