#include "platform/render/TextureCoverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Rect;
using engine::RenderDevice;
using engine::TextureCoverage;

// The visible part reaches one texel past the texels that show, and no further than the
// texture; a texture that shows nothing has no visible part.
TEST(TextureCoverageTest, TheVisiblePartIsWhereTexelsShowAndOneTexelAround) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> shown;  // texels (x, y) of a 10 x 10 texture
    Rect expected;
  } cases[] = {
      {"nothing", {}, {}},
      {"one texel", {{4, 6}}, {0.3f, 0.5f, 0.3f, 0.3f}},
      {"a corner and its opposite", {{0, 0}, {9, 9}}, {0, 0, 1, 1}},
      {"along the right edge", {{9, 2}, {9, 5}}, {0.8f, 0.1f, 0.2f, 0.6f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> rgba(10 * 10 * 4, 0);
    for (auto [x, y] : c.shown) rgba[(y * 10 + x) * 4 + 3] = 1;
    const Rect uv = TextureCoverage::VisibleUv(rgba.data(), 10, 10, 10 * 4);
    EXPECT_NEAR(c.expected.x, uv.x, 1e-6f);
    EXPECT_NEAR(c.expected.y, uv.y, 1e-6f);
    EXPECT_NEAR(c.expected.width, uv.width, 1e-6f);
    EXPECT_NEAR(c.expected.height, uv.height, 1e-6f);
  }
}

// However the quad is turned, stretched or mirrored, the cut one's corners are where the
// whole quad shows the texture coordinates they carry, so each pixel samples as before.
TEST(TextureCoverageTest, ACutQuadShowsEachTexelWhereTheWholeQuadShowsIt) {
  using engine::Vector2;
  const struct {
    const char* what;
    Vector2 origin, u, v;  // the whole quad: its first corner and its two sides
    Rect uv;
  } cases[] = {
      {"stretched between pixels", {100.3f, 200.6f}, {137, 0}, {0, 103}, {0, 0, 1, 1}},
      {"turned and sheared", {200, 100}, {120, 70}, {-52.5f, 90}, {0, 0, 1, 1}},
      {"mirrored, part of its texture", {10, 20}, {80, 0}, {0, 60}, {0.9f, 0.2f, -0.6f, 0.7f}},
  };
  const Rect visible{0.3f, 0.35f, 0.4f, 0.3f};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RenderDevice::Quad whole;
    whole.corners = {c.origin, c.origin + c.u, c.origin + c.u + c.v, c.origin + c.v};
    whole.uv = c.uv;
    const auto cut = TextureCoverage::Trim(whole, visible);
    ASSERT_TRUE(cut.has_value());
    const Rect& uv = cut->uv;
    const Vector2 texCoords[4] = {{uv.x, uv.y}, {uv.XMax(), uv.y}, {uv.XMax(), uv.YMax()}, {uv.x, uv.YMax()}};
    for (int i = 0; i < 4; ++i) {
      const float s = (texCoords[i].x - c.uv.x) / c.uv.width, t = (texCoords[i].y - c.uv.y) / c.uv.height;
      const Vector2 onWhole = c.origin + c.u * s + c.v * t;
      EXPECT_NEAR(onWhole.x, cut->corners[i].x, 1e-3f);
      EXPECT_NEAR(onWhole.y, cut->corners[i].y, 1e-3f);
      // Within the visible part and the quad's own texture coordinates.
      EXPECT_GE(texCoords[i].x, visible.x - 1e-6f);
      EXPECT_LE(texCoords[i].x, visible.XMax() + 1e-6f);
      EXPECT_GE(texCoords[i].y, std::max(visible.y, c.uv.y) - 1e-6f);
    }
    const float area = std::fabs(c.u.x * c.v.y - c.u.y * c.v.x);
    const Vector2 cu = cut->corners[1] - cut->corners[0], cv = cut->corners[3] - cut->corners[0];
    EXPECT_LT(std::fabs(cu.x * cv.y - cu.y * cv.x), area * 0.5f);
  }
}

// A quad whose corners no mapping of the texture reaches (a trapezoid) is drawn whole;
// one that shows only the see-through part is not drawn.
TEST(TextureCoverageTest, QuadsThatCannotBeCutKeepTheirShapeAndQuadsOfNothingGo) {
  RenderDevice::Quad trapezoid;
  trapezoid.corners = {{{0, 0}, {100, 0}, {80, 50}, {20, 50}}};
  const auto kept = TextureCoverage::Trim(trapezoid, {0.4f, 0.4f, 0.2f, 0.2f});
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(trapezoid.corners, kept->corners);

  RenderDevice::Quad leftHalf;
  leftHalf.corners = {{{0, 0}, {50, 0}, {50, 50}, {0, 50}}};
  leftHalf.uv = {0, 0, 0.5f, 1};
  EXPECT_FALSE(TextureCoverage::Trim(leftHalf, {0.6f, 0, 0.4f, 1}).has_value());
  EXPECT_FALSE(TextureCoverage::Trim(leftHalf, {}).has_value());
}

}  // namespace
