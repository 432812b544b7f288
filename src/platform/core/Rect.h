/*
 * Holds a rectangle as corner plus size and derives its far edges and centre on demand, so they
 * cannot disagree.
 */
#pragma once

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
  // All four edges count as inside, so two rectangles that touch both contain a point on their
  // shared edge.
  constexpr bool Contains(const Vector2& p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
  constexpr bool operator==(const Rect& o) const = default;
};

}  // namespace engine
