/*
 * Has ConvexPieces::Decompose cut outlines into convex pieces of at most eight corners and judges
 * the result by measure, not by exact corners. The call fills two vectors: the corners of the
 * pieces one after another, and the corner count of each piece. The first test walks them with a
 * running start offset and sums the signed areas; the second expects outlines that cannot be cut
 * to be turned down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "platform/physics/ConvexPieces.h"

using namespace engine;

namespace {

// Shoelace formula: positive for counter-clockwise corners, negative for clockwise ones. The
// modulo joins the last corner to the first. For the 2 by 2 square the terms are 0, 4, 4 and 0, so
// the area is 8 / 2 = 4.
float AreaOf(const Vector2* corners, int count) {
  float twice = 0.0f;
  for (int i = 0; i < count; ++i) {
    const Vector2& a = corners[i];
    const Vector2& b = corners[(i + 1) % count];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

std::vector<Vector2> RegularPolygon(int corners, bool clockwise) {
  std::vector<Vector2> points;
  for (int i = 0; i < corners; ++i) {
    const float angle = (clockwise ? -1.0f : 1.0f) * 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
    points.push_back({std::cos(angle), std::sin(angle)});
  }
  return points;
}

TEST(ConvexPiecesTest, PiecesAreCounterClockwiseAndCoverTheOutlineExactly) {
  struct Case {
    const char* name;
    std::vector<Vector2> outline;
    int expectedPieces;  // 0: any number above one
    float area;
  };
  const Case cases[] = {
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1, 4.0f},
      {"clockwise square with a repeated and a collinear corner",
       {{0, 0}, {0, 2}, {0, 2}, {2, 2}, {2, 1}, {2, 0}},
       1,
       4.0f},
      {"octagon", RegularPolygon(8, false), 1, 2.0f * std::sqrt(2.0f)},
      {"twelve corners, more than a piece can hold", RegularPolygon(12, true), 0, 3.0f},
      {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 0, 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vector2> vertices;
    std::vector<int> sizes;
    ASSERT_TRUE(ConvexPieces::Decompose(c.outline, 8, vertices, sizes));
    if (c.expectedPieces > 0)
      EXPECT_EQ(static_cast<int>(sizes.size()), c.expectedPieces);
    else
      EXPECT_GT(sizes.size(), 1u);
    // The offsets into vertices below hold only if the sizes add up to its length.
    EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), static_cast<int>(vertices.size()));
    float total = 0.0f;
    size_t start = 0;
    for (int size : sizes) {
      EXPECT_LE(size, 8);
      const float area = AreaOf(vertices.data() + start, size);
      // A clockwise piece would give a negative area here, even one cut from a clockwise outline.
      EXPECT_GT(area, 0.0f);
      total += area;
      start += static_cast<size_t>(size);
    }
    EXPECT_NEAR(total, c.area, 1e-4f);
  }
}

TEST(ConvexPiecesTest, OutlinesWithoutAreaOrCrossingThemselvesAreRefused) {
  const std::vector<std::vector<Vector2>> bad{
      {},
      {{0, 0}, {1, 1}},
      {{0, 0}, {1, 1}, {2, 2}, {3, 3}},           // all on one line
      {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}},  // a bow tie with a tail
  };
  for (const auto& outline : bad) {
    std::vector<Vector2> vertices;
    std::vector<int> sizes;
    EXPECT_FALSE(ConvexPieces::Decompose(outline, 8, vertices, sizes));
    // A refusal must also leave both outputs empty, with no half-finished pieces.
    EXPECT_TRUE(vertices.empty());
    EXPECT_TRUE(sizes.empty());
  }
}

}  // namespace
