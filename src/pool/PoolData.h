#pragma once

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// One object pool: the template, how many copies to make up front, whether it may grow,
// its container and every copy ever made for it (in order of making).
struct PoolData {
  PoolData() = default;
  PoolData(engine::GameObject* prefab, int amount, bool canGrow)
      : GameObjectPrefab(prefab), Amount(amount), CanGrow(canGrow) {}

  engine::GameObject* GameObjectPrefab = nullptr;
  int Amount = 1;
  bool CanGrow = true;
  engine::Transform* ContainerTransform = nullptr;
  std::vector<engine::GameObject*> PooledGameObjectList;
};

}  // namespace game
