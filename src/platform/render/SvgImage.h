#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"

namespace engine {

// One parsed SVG file (librsvg), rasterised on demand with cairo into straight RGBA
// bytes at any pixel size.
class SvgImage {
 public:
  // Parses the file; on failure returns null and puts the reason into `error`.
  static std::unique_ptr<SvgImage> Load(const std::filesystem::path& file, std::string& error);
  ~SvgImage();
  SvgImage(const SvgImage&) = delete;
  SvgImage& operator=(const SvgImage&) = delete;

  // Size in SVG units (the width and height of the document, else its view box).
  Vector2 Size() const { return _size; }
  // The whole document stretched to width x height pixels, 4 bytes per pixel, rows
  // top to bottom. Empty on failure (with the reason in `error`).
  std::vector<std::uint8_t> Rasterise(int width, int height, std::string& error) const;

 private:
  SvgImage(void* handle, Vector2 size) : _handle(handle), _size(size) {}
  void* _handle;  // RsvgHandle, kept out of this header
  Vector2 _size;
};

}  // namespace engine
