#include "platform/physics/Physics2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int layerMask) {
  std::vector<Collider2D*> results;
  OverlapCircleNonAlloc(point, radius, results, layerMask);
  return results;
}

int Physics2D::OverlapCircleNonAlloc(const Vector2& point, float radius, std::vector<Collider2D*>& results,
                                     int layerMask) {
  results.clear();
  return Engine::Current().Module<PhysicsWorld>().OverlapCircle(point, radius, layerMask, results);
}

void Physics2D::SyncTransforms() { Engine::Current().Module<PhysicsWorld>().SyncTransforms(); }

}  // namespace engine
