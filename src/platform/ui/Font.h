#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One font file opened at one pixel size: its line metrics, the width of a line of
// text, and a line rendered as coverage for a label to colour and blend. Made and
// owned by the FontLibrary.
class Font {
 public:
  // A rendered line: one byte of coverage (0 = none, 255 = full) per pixel, row after
  // row, `width` bytes a row.
  struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
  };

  // Null with `error` set when the file cannot be used as a font. `embolden` draws the
  // regular face heavier (for a bold label without a bold file).
  static std::unique_ptr<Font> Open(const std::string& path, int pixelSize, bool embolden, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Pixels from the top of a line to its baseline.
  int Ascent() const;
  // Pixels from one line's top to the next line's.
  int LineSkip() const;
  // Width in pixels of a line of UTF-8 text; 0 when it cannot be measured.
  int Width(const char* utf8) const;
  // Renders a line of UTF-8 text into `coverage` (its buffer is reused, so a label
  // drawn again allocates nothing new). False when nothing could be rendered.
  bool Render(const char* utf8, Coverage& coverage) const;

 private:
  struct Face;  // the font rasteriser's handle
  explicit Font(std::unique_ptr<Face> face);
  std::unique_ptr<Face> _face;
};

}  // namespace engine
