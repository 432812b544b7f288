#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {

Scene::~Scene() {
  // Objects still here when the scene itself goes (engine shut-down) leave without hooks.
  _roots.clear();
  while (!_objects.empty()) _objects.pop_back();
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->_scene = this;
  _objects.push_back(std::move(object));
  return _objects.back().get();
}

// Searching the list once per object made taking a large branch (or a whole scene at
// shut-down) out of it quadratic; marking the batch first keeps it one pass.
void Scene::Release(std::span<GameObject* const> members, std::vector<std::unique_ptr<GameObject>>& owned) {
  owned.clear();
  owned.resize(members.size());
  for (size_t i = 0; i < members.size(); ++i)
    if (members[i]->_scene == this) members[i]->_releaseSlot = static_cast<int>(i);
  for (auto& object : _objects)
    if (object->_releaseSlot >= 0) {
      const auto slot = static_cast<size_t>(object->_releaseSlot);
      object->_releaseSlot = -1;
      owned[slot] = std::move(object);
    }
  std::erase_if(_objects, [](const auto& object) { return !object; });
  for (auto& object : owned)
    if (object) {
      RemoveRoot(object->GetTransform());
      object->_scene = nullptr;
    }
}

void Scene::AddRoot(Transform* root, int index) {
  if (index < 0 || index > static_cast<int>(_roots.size()))
    _roots.push_back(root);
  else
    _roots.insert(_roots.begin() + index, root);
}

void Scene::RemoveRoot(Transform* root) { std::erase(_roots, root); }

void Scene::DestroyAllObjects() {
  while (!_roots.empty()) Engine::Current().DestroyImmediate(_roots.back()->GetGameObject());
  _objects.clear();
}

}  // namespace engine
