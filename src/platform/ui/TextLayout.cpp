/*
 * Breaks styled runs into lines and positioned pieces, in pixels with y growing downwards. Build
 * chooses a font for each run, then walks the text in stretches of spaces or of other characters,
 * wrapping before a word that does not fit. NewLine and AddPiece work on the last line, so Build
 * opens one before adding text. A closing pass measures the joined pieces again and sets the final
 * positions and sizes.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/FontLibrary.h"

namespace engine {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t'; }
}  // namespace

float TextLayout::Measure(Font* font, std::string_view text) {
  if (!font || text.empty()) return 0.0f;
  // Width takes a C string, and a view into the middle of a run is not terminated at its end.
  _scratch.assign(text);
  return static_cast<float>(font->Width(_scratch.c_str()));
}

void TextLayout::NewLine(Font* font, float lineSpacing) {
  Line line;
  // The previous line's height is final by now, because only the last line is ever made taller.
  if (!_lines.empty()) line.top = _lines.back().top + _lines.back().height;
  if (font) {
    line.ascent = static_cast<float>(font->Ascent());
    line.height = static_cast<float>(font->LineSkip()) * lineSpacing;
  }
  _lines.push_back(line);
}

void TextLayout::AddPiece(int run, size_t begin, size_t end, float width) {
  Line& line = _lines.back();
  const int lineIndex = static_cast<int>(_lines.size()) - 1;
  if (!_pieces.empty()) {
    Piece& last = _pieces.back();
    // Neighbouring stretches of one run on one line become a single piece, so that "two words" is
    // later measured and drawn as one string.
    if (last.line == lineIndex && last.run == run && last.end == begin) {
      last.end = end;
      last.width += width;
      line.width += width;
      return;
    }
  }
  _pieces.push_back({run, begin, end, lineIndex, line.width, width});
  line.width += width;
}

void TextLayout::Build(const std::vector<RichTextRun>& runs, FontLibrary& fonts, const Settings& settings) {
  _pieces.clear();
  _lines.clear();
  _runFonts.clear();
  _width = _height = 0;
  Font* baseFont = fonts.Get(settings.font, settings.bold,
                             FontLibrary::QuantizePixelSize(settings.fontSize * settings.pixelsPerUnit));
  for (const RichTextRun& run : runs) {
    const float size = run.size > 0 ? run.size : settings.fontSize;
    _runFonts.push_back(fonts.Get(settings.font, settings.bold || run.bold,
                                  FontLibrary::QuantizePixelSize(size * settings.pixelsPerUnit)));
  }
  NewLine(baseFont, settings.lineSpacing);
  const bool wrap = settings.maxWidth > 0;

  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& text = runs[r].text;
    Font* font = _runFonts[r];
    if (font) {
      Line& line = _lines.back();
      // A larger run raises the line it joins and a smaller one never lowers it: ascents of 20 and
      // 30 give 30.
      line.ascent = std::max(line.ascent, static_cast<float>(font->Ascent()));
      line.height = std::max(line.height, static_cast<float>(font->LineSkip()) * settings.lineSpacing);
    }
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '\n') {
        NewLine(baseFont, settings.lineSpacing);
        ++i;
        continue;
      }
      size_t j = i;
      const bool space = IsSpace(text[i]);
      while (j < text.size() && text[j] != '\n' && IsSpace(text[j]) == space) ++j;
      const float width = Measure(font, std::string_view(text).substr(i, j - i));
      const bool lineHasContent = _lines.back().width > 0;
      // Only a word can cause a wrap, and only on a line that already has width, so a word wider
      // than the limit gets a line of its own and runs past it. With a limit of 100, a line at 70
      // and a word of 40 make 110 and wrap.
      if (!space && wrap && lineHasContent && _lines.back().width + width > settings.maxWidth) {
        // Spaces at the end of a wrapped line take no room.
        while (!_pieces.empty() && _pieces.back().line == static_cast<int>(_lines.size()) - 1) {
          Piece& last = _pieces.back();
          const std::string& lastText = runs[static_cast<size_t>(last.run)].text;
          size_t trimmedEnd = last.end;
          while (trimmedEnd > last.begin && IsSpace(lastText[trimmedEnd - 1])) --trimmedEnd;
          if (trimmedEnd == last.end) break;
          const float trimmedWidth = Measure(_runFonts[static_cast<size_t>(last.run)],
                                             std::string_view(lastText).substr(last.begin, trimmedEnd - last.begin));
          _lines.back().width -= last.width - trimmedWidth;
          last.width = trimmedWidth;
          last.end = trimmedEnd;
          // A piece of nothing but spaces disappears, and the search goes on to the piece before
          // it, as trailing spaces may span several runs.
          if (last.begin == last.end)
            _pieces.pop_back();
          else
            break;
        }
        NewLine(baseFont, settings.lineSpacing);
        if (font) {
          Line& line = _lines.back();
          line.ascent = std::max(line.ascent, static_cast<float>(font->Ascent()));
          line.height = std::max(line.height, static_cast<float>(font->LineSkip()) * settings.lineSpacing);
        }
      }
      AddPiece(static_cast<int>(r), i, j, width);
      i = j;
    }
  }
  // Word widths summed fall a little short of the width of the words drawn together
  // (spacing and kerning between them): measure every piece as it will be drawn.
  float x = 0;
  int line = -1;
  for (Piece& piece : _pieces) {
    // Pieces are stored in line order, so a new line number means x starts again from 0.
    if (piece.line != line) {
      line = piece.line;
      x = 0;
    }
    piece.x = x;
    piece.width = Measure(
        _runFonts[static_cast<size_t>(piece.run)],
        std::string_view(runs[static_cast<size_t>(piece.run)].text).substr(piece.begin, piece.end - piece.begin));
    x += piece.width;
    _lines[static_cast<size_t>(line)].width = x;
  }
  for (const Line& each : _lines) _width = std::max(_width, each.width);
  // At least one line exists even without runs, so an empty text is one base-font line high.
  _height = _lines.back().top + _lines.back().height;
}

}  // namespace engine
