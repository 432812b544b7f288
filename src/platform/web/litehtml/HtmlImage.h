#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A picture of a page, decoded into a cairo surface: PNG and JPEG through gdk-pixbuf,
// SVG through librsvg. Pictures beyond the size caps are refused.
class HtmlImage {
 public:
  static constexpr size_t kMaxBytes = 256 * 1024;
  static constexpr int kMaxSide = 2048;

  // nullptr when the bytes are no picture this can read.
  static std::shared_ptr<cairo_surface_t> Decode(std::string_view bytes);
};

}  // namespace engine
