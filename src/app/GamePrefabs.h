#pragma once

#include "pool/PoolController.h"

namespace engine {
class DesignerData;
class GameObject;
}  // namespace engine

namespace app {

// Templates of the pooled objects and effects, built into the template scene from one
// entry of pools.json.
class GamePrefabs {
 public:
  static engine::GameObject* BeeTemplate(game::PoolController::PoolType type, const engine::DesignerData& entry);
  static engine::GameObject* ParticleTemplate(game::PoolController::PoolParticleType type,
                                              const engine::DesignerData& entry);
};

}  // namespace app
