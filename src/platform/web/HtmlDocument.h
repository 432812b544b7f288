#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace engine {

// An HTML page laid out at a fixed size and painted into pixels: what the web view
// shows. No script of any kind runs (script elements and event attributes are inert),
// no style sheet or picture is fetched on its own: pictures written into the page
// (data: addresses of PNG, JPEG or SVG) are drawn, and the web addresses of the others
// are handed out for the caller to fetch, or not. Positions are in CSS pixels, origin
// top-left, y down.
class HtmlDocument {
 public:
  // A piece of laid-out text, where it sits.
  struct TextRun {
    std::string text;
    Rect area;
  };

  virtual ~HtmlDocument() = default;

  // Replaces the page; it is laid out again at the last size.
  virtual void Load(std::string_view html) = 0;
  // Lays the page out `width` CSS pixels wide; what falls outside width x height is
  // clipped when painted.
  virtual void Layout(int width, int height) = 0;

  // The words of the page as laid out, in document order (blank runs left out).
  virtual std::vector<TextRun> Texts() const = 0;
  // The address of the link under a point, if any.
  virtual std::optional<std::string> LinkAt(Vector2 point) const = 0;
  // Web addresses of pictures the page names that have not been given yet.
  virtual std::vector<std::string> PendingImages() const = 0;
  // The bytes of a picture fetched for the page (empty when it failed: it is skipped).
  virtual void SetImage(const std::string& url, std::string_view bytes) = 0;

  // Paints the page at `scale` pixels per CSS pixel into straight RGBA bytes, row after
  // row (pixelWidth * 4 bytes each), over a transparent background.
  virtual void Paint(std::vector<uint8_t>& rgba, int pixelWidth, int pixelHeight, float scale) = 0;
};

}  // namespace engine
