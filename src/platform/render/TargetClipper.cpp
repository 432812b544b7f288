#include "platform/render/TargetClipper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr size_t kMaxCorners = TargetClipper::kMaxCorners;
using Polygon = TargetClipper::Polygon;

RenderDevice::Vertex Between(const RenderDevice::Vertex& a, const RenderDevice::Vertex& b, float t) {
  RenderDevice::Vertex v;
  v.position = a.position + (b.position - a.position) * t;
  v.uv = a.uv + (b.uv - a.uv) * t;
  v.color = {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
             a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
  return v;
}

// One step of Sutherland-Hodgman: keeps the side of a line where distance() >= 0.
template <class Distance>
size_t CutBy(const Polygon& in, size_t count, Polygon& out, Distance distance) {
  size_t kept = 0;
  for (size_t i = 0; i < count && kept + 2 <= kMaxCorners; ++i) {
    const RenderDevice::Vertex& from = in[i];
    const RenderDevice::Vertex& to = in[(i + 1) % count];
    const float d0 = distance(from), d1 = distance(to);
    if (d0 >= 0) out[kept++] = from;
    if ((d0 >= 0) != (d1 >= 0)) out[kept++] = Between(from, to, d0 / (d0 - d1));
  }
  return kept;
}

}  // namespace

TargetClipper::TargetClipper() {
  _vertices.reserve(1024);
  _indices.reserve(1536);
}

bool TargetClipper::IsFinite(const Vertex& v) { return std::isfinite(v.position.x) && std::isfinite(v.position.y); }

bool TargetClipper::Inside(const Rect& target, const Vertex& v) {
  return v.position.x >= target.XMin() && v.position.x <= target.XMax() && v.position.y >= target.YMin() &&
         v.position.y <= target.YMax();
}

TargetClipper::Result TargetClipper::Clip(const Rect& target, std::span<const Vertex> vertices,
                                          std::span<const int> indices) {
  const size_t corners = indices.empty() ? vertices.size() : indices.size();
  const auto vertexAt = [&](size_t corner) -> const Vertex* {
    const size_t index = indices.empty() ? corner : static_cast<size_t>(indices[corner]);
    if (!indices.empty() && (indices[corner] < 0 || index >= vertices.size())) return nullptr;
    return &vertices[index];
  };
  // Nearly always everything is on the picture: then it is drawn as it came.
  bool allInside = corners % 3 == 0;
  for (size_t i = 0; allInside && i < corners; ++i) {
    const Vertex* v = vertexAt(i);
    allInside = v != nullptr && Inside(target, *v);
  }
  if (allInside) return {vertices, indices};

  _vertices.clear();
  _indices.clear();
  for (size_t i = 0; i + 2 < corners; i += 3) {
    const Vertex *a = vertexAt(i), *b = vertexAt(i + 1), *c = vertexAt(i + 2);
    if (!a || !b || !c || !IsFinite(*a) || !IsFinite(*b) || !IsFinite(*c)) continue;
    if (Inside(target, *a) && Inside(target, *b) && Inside(target, *c)) {
      const int first = static_cast<int>(_vertices.size());
      _vertices.insert(_vertices.end(), {*a, *b, *c});
      _indices.insert(_indices.end(), {first, first + 1, first + 2});
      continue;
    }
    ClipTriangle(target, *a, *b, *c);
  }
  return {_vertices, _indices};
}

TargetClipper::Result TargetClipper::ClipQuad(const Rect& target, const std::array<Vertex, 4>& corners) {
  static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
  bool inside = true;
  for (const Vertex& v : corners) inside = inside && Inside(target, v);
  if (inside) {
    _vertices.assign(corners.begin(), corners.end());
    return {_vertices, kQuadIndices};
  }
  _vertices.clear();
  _indices.clear();
  for (const Vertex& v : corners)
    if (!IsFinite(v)) return {};
  ClipConvex(target, corners);
  return {_vertices, _indices};
}

void TargetClipper::ClipTriangle(const Rect& target, const Vertex& a, const Vertex& b, const Vertex& c) {
  ClipConvex(target, std::array<Vertex, 3>{a, b, c});
}

void TargetClipper::ClipConvex(const Rect& target, std::span<const Vertex> corners) {
  float x0 = corners[0].position.x, x1 = x0, y0 = corners[0].position.y, y1 = y0;
  for (const Vertex& v : corners) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  if (x1 < target.XMin() || x0 > target.XMax() || y1 < target.YMin() || y0 > target.YMax()) return;

  // Cut whole, not triangle by triangle: a rectangle cut by the picture stays a
  // rectangle of two triangles, with no slivers along its diagonal.
  Polygon polygon{};
  std::copy(corners.begin(), corners.end(), polygon.begin());
  const size_t count = CutTo(polygon, corners.size(), target);
  if (count < 3) return;
  // A polygon cut from something far larger than the picture maps a small part of a
  // large texture. SDL's software renderer works out texture positions in integers
  // that overflow for a large triangle over a large texture, and then reads outside
  // it; tiles of kTile pixels keep every triangle far below that.
  float px0 = polygon[0].position.x, px1 = px0, py0 = polygon[0].position.y, py1 = py0;
  for (size_t i = 1; i < count; ++i) {
    px0 = std::min(px0, polygon[i].position.x), px1 = std::max(px1, polygon[i].position.x);
    py0 = std::min(py0, polygon[i].position.y), py1 = std::max(py1, polygon[i].position.y);
  }
  if (px1 - px0 <= kTile && py1 - py0 <= kTile) {
    AddFan(polygon, count);
    return;
  }
  for (float ty = std::floor(py0 / kTile) * kTile; ty < py1; ty += kTile)
    for (float tx = std::floor(px0 / kTile) * kTile; tx < px1; tx += kTile) {
      Polygon tile = polygon;
      const size_t tileCount = CutTo(tile, count, {tx, ty, kTile, kTile});
      if (tileCount >= 3) AddFan(tile, tileCount);
    }
}

size_t TargetClipper::CutTo(Polygon& polygon, size_t count, const Rect& target) {
  Polygon scratch{};
  count = CutBy(polygon, count, scratch, [&](const Vertex& v) { return v.position.x - target.XMin(); });
  count = CutBy(scratch, count, polygon, [&](const Vertex& v) { return target.XMax() - v.position.x; });
  count = CutBy(polygon, count, scratch, [&](const Vertex& v) { return v.position.y - target.YMin(); });
  return CutBy(scratch, count, polygon, [&](const Vertex& v) { return target.YMax() - v.position.y; });
}

void TargetClipper::AddFan(const Polygon& polygon, size_t count) {
  // A cut convex polygon stays convex: a fan from its first corner.
  const int first = static_cast<int>(_vertices.size());
  _vertices.insert(_vertices.end(), polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
  for (size_t k = 1; k + 1 < count; ++k)
    _indices.insert(_indices.end(), {first, first + static_cast<int>(k), first + static_cast<int>(k) + 1});
}

}  // namespace engine
