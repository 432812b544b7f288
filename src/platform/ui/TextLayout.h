#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/RichTextRun.h"

namespace engine {

class Font;
class FontLibrary;

// Lines of a label in pixels of one raster size: where each stretch of one style
// stands. Words wrap at spaces when a width is given; "\n" always breaks a line; a word
// longer than the width stands alone on its line.
class TextLayout {
 public:
  struct Piece {
    int run = 0;       // index into the runs
    size_t begin = 0;  // byte range in the run's text
    size_t end = 0;
    int line = 0;
    float x = 0;  // from the line's left edge
    float width = 0;
  };
  struct Line {
    float width = 0;
    float top = 0;  // from the block's top
    float ascent = 0;
    float height = 0;
  };
  struct Settings {
    std::string_view font;
    bool bold = false;
    float fontSize = 14;      // canvas units
    float pixelsPerUnit = 1;  // raster pixels per canvas unit
    float maxWidth = 0;       // pixels; 0 = no wrapping
    float lineSpacing = 1;
  };

  void Build(const std::vector<RichTextRun>& runs, FontLibrary& fonts, const Settings& settings);

  const std::vector<Piece>& Pieces() const { return _pieces; }
  const std::vector<Line>& Lines() const { return _lines; }
  float Width() const { return _width; }
  float Height() const { return _height; }
  // The font a run is drawn with (null without fonts).
  Font* FontOf(int run) const {
    return run >= 0 && run < static_cast<int>(_runFonts.size()) ? _runFonts[static_cast<size_t>(run)] : nullptr;
  }
  // Where a caret after the last character stands: x from the block's left edge
  // (before alignment of the last line), and the last line's index.
  float EndX() const { return _lines.empty() ? 0.0f : _lines.back().width; }

 private:
  void NewLine(Font* font, float lineSpacing);
  void AddPiece(int run, size_t begin, size_t end, float width);
  float Measure(Font* font, std::string_view text);

  std::vector<Piece> _pieces;
  std::vector<Line> _lines;
  std::vector<Font*> _runFonts;
  std::string _scratch;
  float _width = 0;
  float _height = 0;
};

}  // namespace engine
