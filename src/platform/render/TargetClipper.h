#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/render/RenderDevice.h"

namespace engine {

// Cuts triangles to the picture (or the clip rectangle) before a device draws them, so
// no draw costs more than the pixels it covers, whatever a camera or a label asks for:
// a triangle inside stays as it is, one wholly outside goes, one across an edge is cut
// there (position, texture coordinate and colour interpolated), and one with a corner
// that is not a finite number, or an index that points nowhere, goes.
//
//   TargetClipper::Result drawn = clipper.Clip(picture, vertices, indices);
//   draw(drawn.vertices, drawn.indices);
//
// Reuses its buffers: steady drawing allocates nothing.
class TargetClipper {
 public:
  using Vertex = RenderDevice::Vertex;
  // A quad cut by four edges has at most eight corners; room for rounding besides.
  static constexpr size_t kMaxCorners = 16;
  using Polygon = std::array<Vertex, kMaxCorners>;
  // Pixels on a side of the tiles a large cut polygon is drawn in.
  static constexpr float kTile = 128.0f;
  // Valid until the next Clip. Empty indices: three vertices per triangle.
  struct Result {
    std::span<const Vertex> vertices;
    std::span<const int> indices;
  };

  TargetClipper();
  // `target` in pixels, y downwards (any orientation works: only its edges matter).
  Result Clip(const Rect& target, std::span<const Vertex> vertices, std::span<const int> indices = {});
  // A convex quad (corners in order round it), cut as one polygon.
  Result ClipQuad(const Rect& target, const std::array<Vertex, 4>& corners);

 private:
  static bool Inside(const Rect& target, const Vertex& v);
  static bool IsFinite(const Vertex& v);
  void ClipTriangle(const Rect& target, const Vertex& a, const Vertex& b, const Vertex& c);
  void ClipConvex(const Rect& target, std::span<const Vertex> corners);
  static size_t CutTo(Polygon& polygon, size_t count, const Rect& target);
  void AddFan(const Polygon& polygon, size_t count);

  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
