#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Fields.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

// One particle-effect pool. The two lists always have the same length; index i of both
// belongs to the same copy. CanGrow is carried with the record but the pool always grows.
struct PoolParticleData {
  HF_DESIGNER_STRUCT(PoolParticleData);

  PoolParticleData() = default;
  PoolParticleData(engine::GameObject* prefab, int amount, bool canGrow)
      : GameObjectPrefab(prefab), Amount(amount), CanGrow(canGrow) {}

  engine::GameObject* GameObjectPrefab = nullptr;
  int Amount = 0;
  bool CanGrow = true;
  engine::Transform* ContainerTransform = nullptr;
  std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystemList;
  std::vector<engine::Ref<engine::Transform>> ParticleTransformList;
};

}  // namespace game
