/*
 * Static calls that forward to the current engine's PhysicsWorld, so each needs a current engine.
 * The allocating query is built on the one that fills a caller's buffer.
 */
#include "platform/physics/Physics2D.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/LogStream.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int layerMask) {
  std::vector<Collider2D*> results;
  OverlapCircleNonAlloc(point, radius, results, layerMask);
  return results;
}

int Physics2D::OverlapCircleNonAlloc(const Vector2& point, float radius, std::vector<Collider2D*>& results,
                                     int layerMask) {
  // The world's query appends and counts only what it added, so clearing makes the count equal the
  // size.
  results.clear();
  return Engine::Current().Module<PhysicsWorld>().OverlapCircle(point, radius, layerMask, results);
}

void Physics2D::SyncTransforms() { Engine::Current().Module<PhysicsWorld>().SyncTransforms(); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // Checked here so that the mistake is logged; the matrix itself would just report no change.
  if (!LayerCollisionMatrix::IsLayer(layerA) || !LayerCollisionMatrix::IsLayer(layerB)) {
    LogStream::Emit(LogType::Error, "Physics2D.IgnoreLayerCollision: layers are 0 to 31, not " +
                                        std::to_string(layerA) + " and " + std::to_string(layerB));
    return;
  }
  Engine::Current().Module<PhysicsWorld>().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  // A layer outside 0..31 collides with everything, so the answer for it is false.
  return !Engine::Current().Module<PhysicsWorld>().CollisionMatrix().Collide(layerA, layerB);
}

}  // namespace engine
