/*
 * Turns an outline into convex counter-clockwise pieces in two output lists: corners laid end to
 * end, and a corner count per piece. Decompose first cleans the outline and rejects one with too
 * few corners or too little area, then makes it counter-clockwise. A convex ring within the corner
 * limit goes out whole; otherwise ear clipping cuts off one triangle at a time. Later steps rely
 * on this order, since they read a positive Cross as a left turn.
 */
#include "platform/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kEpsilon = 1e-6f;

// Twice the signed area of triangle o, a, b: positive when the path turns left, near zero when the
// three line up. For (0,0), (1,0), (0,1) it is 1 * 1 - 0 * 0 = 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum over the edges, the last one wrapping to the first corner. A unit square gives 1
// counter-clockwise and -1 clockwise.
float SignedArea(const std::vector<Vector2>& ring) {
  float twice = 0.0f;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Vector2& p = ring[i];
    const Vector2& q = ring[(i + 1) % ring.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return twice * 0.5f;
}

// Inside or on the border of the counter-clockwise triangle abc.
bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  return Cross(a, b, p) >= -kEpsilon && Cross(b, c, p) >= -kEpsilon && Cross(c, a, p) >= -kEpsilon;
}

}  // namespace

bool ConvexPieces::Decompose(std::span<const Vector2> outline, int maxVertices, std::vector<Vector2>& vertices,
                             std::vector<int>& pieceSizes) {
  std::vector<Vector2> ring = CleanOutline(outline);
  if (ring.size() < 3) return false;
  const float area = SignedArea(ring);
  if (std::fabs(area) < kEpsilon) return false;
  if (area < 0.0f) std::reverse(ring.begin(), ring.end());

  if (static_cast<int>(ring.size()) <= maxVertices && IsConvex(ring)) {
    vertices.insert(vertices.end(), ring.begin(), ring.end());
    pieceSizes.push_back(static_cast<int>(ring.size()));
    return true;
  }
  // Clipping can fail after several ears are cut, so it fills local lists and the caller's are
  // appended to only on success.
  std::vector<Vector2> clipped;
  std::vector<int> sizes;
  if (!ClipEars(std::move(ring), clipped, sizes)) return false;
  vertices.insert(vertices.end(), clipped.begin(), clipped.end());
  pieceSizes.insert(pieceSizes.end(), sizes.begin(), sizes.end());
  return true;
}

// Compares each point with the last one kept, then trims end points that repeat the first, so an
// explicitly closed outline loses its closing point.
std::vector<Vector2> ConvexPieces::CleanOutline(std::span<const Vector2> outline) {
  std::vector<Vector2> ring;
  for (const Vector2& p : outline)
    if (ring.empty() || (p - ring.back()).SqrMagnitude() > kEpsilon * kEpsilon) ring.push_back(p);
  while (ring.size() > 1 && (ring.front() - ring.back()).SqrMagnitude() <= kEpsilon * kEpsilon) ring.pop_back();
  DropCollinear(ring);
  return ring;
}

void ConvexPieces::DropCollinear(std::vector<Vector2>& ring) {
  // Corners on the line through their neighbours, until none is left.
  bool dropped = true;
  while (dropped && ring.size() >= 3) {
    dropped = false;
    for (size_t i = 0; i < ring.size(); ++i) {
      const Vector2& prev = ring[(i + ring.size() - 1) % ring.size()];
      const Vector2& next = ring[(i + 1) % ring.size()];
      if (std::fabs(Cross(prev, ring[i], next)) < kEpsilon) {
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
        // Erasing shifts the indexes and gives both neighbours a new corner, so the scan starts
        // over.
        break;
      }
    }
  }
}

bool ConvexPieces::IsConvex(const std::vector<Vector2>& ring) {
  for (size_t i = 0; i < ring.size(); ++i)
    if (Cross(ring[i], ring[(i + 1) % ring.size()], ring[(i + 2) % ring.size()]) <= 0.0f) return false;
  return true;
}

bool ConvexPieces::ClipEars(std::vector<Vector2> ring, std::vector<Vector2>& vertices, std::vector<int>& pieceSizes) {
  while (ring.size() > 3) {
    const size_t n = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      const Vector2& a = ring[(i + n - 1) % n];
      const Vector2& b = ring[i];
      const Vector2& c = ring[(i + 1) % n];
      if (Cross(a, b, c) <= kEpsilon) continue;  // a reflex or flat corner is no ear
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        // The ear's own corners lie on its border and would count as inside.
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        empty = !InTriangle(ring[j], a, b, c);
      }
      if (!empty) continue;
      // Copied before the erase below, because a, b and c refer into the ring.
      vertices.insert(vertices.end(), {a, b, c});
      pieceSizes.push_back(3);
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      // The cut can flatten a neighbouring corner, which could then never pass the ear test.
      DropCollinear(ring);
      // Ends the scan too: n no longer matches the shortened ring.
      clipped = true;
    }
    // A simple polygon always has an ear; one without crosses itself.
    if (!clipped) return false;
  }
  if (ring.size() < 3) return true;  // what was left lay on one line
  if (Cross(ring[0], ring[1], ring[2]) <= kEpsilon) return false;
  vertices.insert(vertices.end(), ring.begin(), ring.end());
  pieceSizes.push_back(3);
  return true;
}

}  // namespace engine
