/*
 * Builds a Box2D chain from the collider's points, offset first and then scaled. One filter,
 * ForEachKeptPoint, decides which points survive, and the area test, the building of the chain and
 * its reshaping all go through it, so they agree on the count.
 */
#include "platform/physics/EdgeCollider2D.h"

#include <box2d/box2d.h>

namespace engine {

namespace {
// Box2D refuses chain points closer than its slop; keep a margin.
constexpr float kMinSegment = 2.0f * b2_linearSlop;
}  // namespace

EdgeCollider2D::EdgeCollider2D() : _points{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::span<const Vector2> points) {
  _points.assign(points.begin(), points.end());
  MarkFixturesStale();
}

// Measures from the last kept point, not the previous one, so a run of tiny steps still yields a
// point once it has gone far enough. With points at 0, 0.75, 1.5 and 2.25 times kMinSegment, those
// at 0 and 1.5 are kept.
template <class Visit>
int EdgeCollider2D::ForEachKeptPoint(const Vector2& scale, Visit visit) const {
  int kept = 0;
  Vector2 last;
  for (const Vector2& point : _points) {
    const Vector2 scaled = Vector2::Scale(point + Offset(), scale);
    if (kept > 0 && (scaled - last).SqrMagnitude() <= kMinSegment * kMinSegment) continue;
    visit(scaled);
    last = scaled;
    ++kept;
  }
  return kept;
}

bool EdgeCollider2D::HasArea(const Vector2& scale) const {
  return ForEachKeptPoint(scale, [](const Vector2&) {}) >= 2;
}

// Needs at least two kept points, the condition HasArea tests, because the ghost points are
// mirrored from the end segments: ends (0,0), (1,0) give a ghost at (-1,0).
void EdgeCollider2D::AddFixtures(b2Body& body, b2FixtureDef& def, const Vector2& scale) const {
  std::vector<b2Vec2> vertices;
  vertices.reserve(_points.size());
  ForEachKeptPoint(scale, [&](const Vector2& p) { vertices.emplace_back(p.x, p.y); });
  // The ghost points only smooth rolling along the chain, which triggers never do.
  const b2Vec2 before = vertices.front() + (vertices.front() - vertices[1]);
  const b2Vec2 after = vertices.back() + (vertices.back() - vertices[vertices.size() - 2]);
  b2ChainShape chain;
  chain.CreateChain(vertices.data(), static_cast<int32>(vertices.size()), before, after);
  def.shape = &chain;
  body.CreateFixture(&def);
}

bool EdgeCollider2D::ReshapeFixtures(b2Body& body, const Vector2& scale) const {
  b2Fixture* fixture = body.GetFixtureList();
  if (fixture == nullptr || fixture->GetType() != b2Shape::e_chain) return false;
  auto* chain = static_cast<b2ChainShape*>(fixture->GetShape());
  // The vertex array is overwritten in place, so the count must match exactly; false leaves the
  // chain untouched.
  if (ForEachKeptPoint(scale, [](const Vector2&) {}) != chain->m_count) return false;
  int i = 0;
  ForEachKeptPoint(scale, [&](const Vector2& p) { chain->m_vertices[i++].Set(p.x, p.y); });
  const b2Vec2* v = chain->m_vertices;
  const int n = chain->m_count;
  chain->m_prevVertex = v[0] + (v[0] - v[1]);
  chain->m_nextVertex = v[n - 1] + (v[n - 1] - v[n - 2]);
  return true;
}

}  // namespace engine
