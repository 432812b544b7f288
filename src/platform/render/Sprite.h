#pragma once

#include <string>

#include "platform/core/Vector2.h"

namespace engine {

// A picture for a sprite renderer or a UI image: an SVG file under assets/sprites
// (such as "garden/bee.svg"), how many SVG units make one world unit, and the pivot
// (0..1 from the picture's bottom-left corner) that sits on the object's position.
// The file is rasterised by the sprite cache at the size it appears on the screen.
struct Sprite {
  std::string file;
  float pixelsPerUnit = 100.0f;
  Vector2 pivot{0.5f, 0.5f};

  Sprite() = default;
  explicit Sprite(std::string file_, float pixelsPerUnit_ = 100.0f, Vector2 pivot_ = {0.5f, 0.5f})
      : file(std::move(file_)), pixelsPerUnit(pixelsPerUnit_), pivot(pivot_) {}

  bool IsSet() const { return !file.empty(); }
  // The file name without folder and extension ("bee" for "garden/bee.svg"), as shown
  // in state dumps.
  std::string Name() const {
    const auto slash = file.find_last_of('/');
    const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    const auto dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
  }
  bool operator==(const Sprite& o) const = default;
};

}  // namespace engine
