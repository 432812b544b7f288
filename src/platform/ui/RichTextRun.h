#pragma once

#include <string>

#include "platform/core/Color.h"

namespace engine {

// A stretch of a label's text drawn in one style.
struct RichTextRun {
  std::string text;
  bool hasColor = false;  // false: the label's own colour
  Color color = Color::White();
  bool bold = false;
  // Font size in canvas units; 0 keeps the label's size.
  float size = 0.0f;

  bool SameStyle(const RichTextRun& o) const {
    return hasColor == o.hasColor && (!hasColor || color == o.color) && bold == o.bold && size == o.size;
  }
};

}  // namespace engine
