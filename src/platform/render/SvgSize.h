#pragma once

#include <filesystem>
#include <optional>

#include "platform/core/Vector2.h"

namespace engine {

// The size an SVG file declares on its root element, read without parsing the picture:
// laying out a sprite needs only its size, and a run that draws nothing (a headless
// game without a screenshot) then never parses a picture at all.
class SvgSize {
 public:
  // The root <svg>'s width and height when both are plain positive numbers of pixels
  // ("100", "72.5", "100px"), which is what the full parse takes as the picture's size;
  // nothing for any other file (units, percentages, no size, not an SVG, not readable),
  // whose size only the full parse can tell.
  static std::optional<Vector2> ReadDeclared(const std::filesystem::path& file);
};

}  // namespace engine
