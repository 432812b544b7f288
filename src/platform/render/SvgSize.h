#pragma once

#include <filesystem>
#include <optional>

#include "platform/core/Vector2.h"

namespace engine {

// The size an SVG file declares on its root element, read without parsing the picture:
// laying out a sprite needs only its size, and a run that draws nothing (a headless
// game without a screenshot) then never parses a picture at all.
//
// The size is told only when the root <svg>'s width and height are both plain positive
// numbers of pixels ("100", "72.5", "100px"), which is what the full parse takes as the
// picture's size; any other file (units, percentages, no size, not an SVG, not
// readable) gets nothing, and only the full parse can tell its size.
class SvgSize {
 public:
  // Reads as far as the root element.
  static std::optional<Vector2> ReadDeclared(const std::filesystem::path& file);
  // Reads the whole file and tells the size only when all of it is well-formed XML: a
  // check of the art that costs a fraction of parsing the pictures.
  static std::optional<Vector2> ReadThroughDeclared(const std::filesystem::path& file);

 private:
  static std::optional<Vector2> Read(const std::filesystem::path& file, bool wholeFile);
};

}  // namespace engine
