#pragma once

#include <algorithm>

#include "platform/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle given by its lower-left corner and size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr bool Contains(const Vector2& p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
  // Whether the two share any area (touching edges do not count).
  constexpr bool Overlaps(const Rect& o) const {
    return XMax() > o.XMin() && XMin() < o.XMax() && YMax() > o.YMin() && YMin() < o.YMax();
  }
  // The part of both; an empty rectangle (zero width or height) where they do not overlap.
  constexpr Rect Intersection(const Rect& o) const {
    const float x0 = std::max(XMin(), o.XMin()), y0 = std::max(YMin(), o.YMin());
    const float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  constexpr bool operator==(const Rect& o) const = default;
};

}  // namespace engine
