/*
 * Turns an outline into convex pieces, since Box2D polygons are convex and limited to
 * b2_maxPolygonVertices corners, and keeps one fixture per piece. SetPoints does the cutting and
 * stores the pieces back to back in one array, with their sizes and start offsets beside it.
 * HasArea, AddFixtures and ReshapeFixtures all read those pieces through ScaledPiece, which
 * applies the offset and the scale. Fixture and piece are matched by position alone, so the number
 * and order of the fixtures must agree with the pieces.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/LogStream.h"
#include "platform/physics/ConvexPieces.h"

namespace engine {

namespace {
// Box2D merges polygon corners closer than half its slop; keep a margin.
constexpr float kMinEdge = 2.0f * b2_linearSlop;
}  // namespace

PolygonCollider2D::PolygonCollider2D() {
  const std::array<Vector2, 4> square{Vector2{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  SetPoints(square);
}

bool PolygonCollider2D::SetPoints(std::span<const Vector2> points) {
  _points.assign(points.begin(), points.end());
  _pieceVertices.clear();
  _pieceSizes.clear();
  _pieceStarts.clear();
  // Comes before the decomposition, so that a refused outline marks the fixtures stale as well.
  MarkFixturesStale();
  if (!ConvexPieces::Decompose(_points, b2_maxPolygonVertices, _pieceVertices, _pieceSizes)) {
    const std::string name = GetGameObject() != nullptr ? GetGameObject()->Name() : std::string("?");
    LogStream::Emit(LogType::Error, "The polygon collider of '" + name +
                                        "' has an outline that crosses itself or encloses nothing; it touches nothing");
    return false;
  }
  // Pieces of 4, 3 and 5 corners start at 0, 4 and 7 in _pieceVertices.
  size_t start = 0;
  for (int size : _pieceSizes) {
    _pieceStarts.push_back(start);
    start += static_cast<size_t>(size);
  }
  return true;
}

int PolygonCollider2D::ScaledPiece(size_t index, const Vector2& scale, Vector2* out) const {
  const int size = _pieceSizes[index];
  const Vector2* piece = _pieceVertices.data() + _pieceStarts[index];
  // The offset is added before scaling, so it grows and mirrors with the object.
  for (int i = 0; i < size; ++i) out[i] = Vector2::Scale(piece[i] + Offset(), scale);
  return size;
}

// One unusable piece rules out the whole collider, because every piece gets a fixture.
bool PolygonCollider2D::HasArea(const Vector2& scale) const {
  if (_pieceSizes.empty()) return false;
  std::array<Vector2, b2_maxPolygonVertices> corners;
  for (size_t p = 0; p < _pieceSizes.size(); ++p) {
    const int n = ScaledPiece(p, scale, corners.data());
    float twiceArea = 0.0f;
    for (int i = 0; i < n; ++i) {
      const Vector2& a = corners[static_cast<size_t>(i)];
      const Vector2& b = corners[static_cast<size_t>((i + 1) % n)];
      if ((b - a).SqrMagnitude() < kMinEdge * kMinEdge) return false;
      // The cross products sum to twice the signed area: the default square scaled by (2, 1) gives
      // 4 for an area of 2. A mirroring scale turns the sign, hence the fabs below.
      twiceArea += a.x * b.y - b.x * a.y;
    }
    // A piece squashed flat by the scale would make Box2D guess a shape of its own.
    if (std::fabs(twiceArea) < 2.0f * kMinEdge * kMinEdge) return false;
  }
  return true;
}

void PolygonCollider2D::AddFixtures(b2Body& body, b2FixtureDef& def, const Vector2& scale) const {
  for (size_t p = 0; p < _pieceSizes.size(); ++p) {
    b2PolygonShape polygon;
    // A placeholder: CreateFixture copies the shape, and ReshapeFixtures below writes the real
    // corners into the copies.
    polygon.SetAsBox(1.0f, 1.0f);
    def.shape = &polygon;
    body.CreateFixture(&def);
  }
  ReshapeFixtures(body, scale);
}

bool PolygonCollider2D::ReshapeFixtures(b2Body& body, const Vector2& scale) const {
  // Box2D keeps the newest fixture first: walk the pieces from the last one.
  size_t piece = _pieceSizes.size();
  std::array<Vector2, b2_maxPolygonVertices> corners;
  std::array<b2Vec2, b2_maxPolygonVertices> vertices;
  b2Fixture* fixture = body.GetFixtureList();
  for (; fixture != nullptr && piece > 0; fixture = fixture->GetNext()) {
    if (fixture->GetType() != b2Shape::e_polygon) return false;
    const int n = ScaledPiece(--piece, scale, corners.data());
    for (int i = 0; i < n; ++i)
      vertices[static_cast<size_t>(i)].Set(corners[static_cast<size_t>(i)].x, corners[static_cast<size_t>(i)].y);
    static_cast<b2PolygonShape*>(fixture->GetShape())->Set(vertices.data(), n);
  }
  // True only if fixtures and pieces ran out together. On false, the fixtures already walked have
  // their new corners.
  return fixture == nullptr && piece == 0;
}

}  // namespace engine
