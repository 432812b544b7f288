#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Fields.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// One object pool: the template, how many copies to make up front, whether it may grow,
// its container and every copy made for it (in order of making). A copy taken out into a
// scene that is then unloaded dies with it; its entry reads null until the pool is
// topped up again.
struct PoolData {
  HF_DESIGNER_STRUCT(PoolData);

  PoolData() = default;
  PoolData(engine::GameObject* prefab, int amount, bool canGrow)
      : GameObjectPrefab(prefab), Amount(amount), CanGrow(canGrow) {}

  engine::GameObject* GameObjectPrefab = nullptr;
  int Amount = 1;
  bool CanGrow = true;
  engine::Transform* ContainerTransform = nullptr;
  std::vector<engine::Ref<engine::GameObject>> PooledGameObjectList;
};

}  // namespace game
