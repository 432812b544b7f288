#include "platform/render/TextureCoverage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The columns [x0, x1) and rows [y0, y1) that hold a texel that is not transparent.
struct TexelBounds {
  int x0, y0, x1, y1;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

TexelBounds VisibleTexels(const std::uint8_t* rgba, int width, int height, int pitch) {
  TexelBounds bounds{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x)
      if (row[x * 4 + 3] != 0) {
        if (first < 0) first = x;
        last = x;
      }
    if (first < 0) continue;
    bounds.x0 = std::min(bounds.x0, first);
    bounds.x1 = std::max(bounds.x1, last + 1);
    bounds.y0 = std::min(bounds.y0, y);
    bounds.y1 = y + 1;
  }
  return bounds;
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }

bool IsParallelogram(const std::array<Vector2, 4>& c) {
  const Vector2 gap = (c[0] + c[2]) - (c[1] + c[3]);
  const float size = std::max({std::fabs(c[2].x - c[0].x), std::fabs(c[2].y - c[0].y), std::fabs(c[3].x - c[1].x),
                               std::fabs(c[3].y - c[1].y), 1.0f});
  return std::fabs(gap.x) <= size * 1e-4f && std::fabs(gap.y) <= size * 1e-4f;
}

}  // namespace

Rect TextureCoverage::VisibleUv(const std::uint8_t* rgba, int width, int height, int pitch) {
  if (rgba == nullptr || width <= 0 || height <= 0) return {0, 0, 1, 1};
  const TexelBounds texels = VisibleTexels(rgba, width, height, pitch);
  if (texels.Empty()) return {};
  // One texel more on each side: linear filtering reaches half a texel past a visible
  // texel's centre, into its neighbour.
  const int x0 = std::max(0, texels.x0 - 1), y0 = std::max(0, texels.y0 - 1);
  const int x1 = std::min(width, texels.x1 + 1), y1 = std::min(height, texels.y1 + 1);
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  return {static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1 - x0) / w,
          static_cast<float>(y1 - y0) / h};
}

std::optional<RenderDevice::Quad> TextureCoverage::Trim(const RenderDevice::Quad& quad, const Rect& visibleUv) {
  if (visibleUv.width <= 0 || visibleUv.height <= 0) return std::nullopt;
  const Rect& uv = quad.uv;
  if (uv.width == 0 || uv.height == 0) return quad;
  // The visible part in the quad's own coordinates: 0..1 from its first corner to its
  // last along u (corners 0 to 1) and v (corners 0 to 3). A mirrored uv runs backwards.
  const auto along = [](float from, float to, float lo, float hi, float& s0, float& s1) {
    const float a = (lo - from) / (to - from), b = (hi - from) / (to - from);
    s0 = std::clamp(std::min(a, b), 0.0f, 1.0f);
    s1 = std::clamp(std::max(a, b), 0.0f, 1.0f);
  };
  float s0, s1, t0, t1;
  along(uv.x, uv.XMax(), visibleUv.x, visibleUv.XMax(), s0, s1);
  along(uv.y, uv.YMax(), visibleUv.y, visibleUv.YMax(), t0, t1);
  if (s1 <= s0 || t1 <= t0) return std::nullopt;
  if (s0 == 0 && t0 == 0 && s1 == 1 && t1 == 1) return quad;
  if (!IsParallelogram(quad.corners)) return quad;
  const auto& c = quad.corners;
  const auto at = [&](float s, float t) { return Lerp(Lerp(c[0], c[1], s), Lerp(c[3], c[2], s), t); };
  RenderDevice::Quad trimmed = quad;
  trimmed.corners = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
  const float u0 = uv.x + uv.width * s0, u1 = uv.x + uv.width * s1;
  const float v0 = uv.y + uv.height * t0, v1 = uv.y + uv.height * t1;
  trimmed.uv = {u0, v0, u1 - u0, v1 - v0};
  return trimmed;
}

}  // namespace engine
