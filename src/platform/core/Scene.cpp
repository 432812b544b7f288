/*
 * Keeps a scene's objects in one owning list and its top-level transforms in a second, non-owning
 * one. Adopt and Release move ownership in and out and keep the object's scene pointer in step.
 */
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

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  // An object that is not in this scene gives null and changes nothing.
  auto it = std::find_if(_objects.begin(), _objects.end(), [&](const auto& p) { return p.get() == object; });
  if (it == _objects.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  _objects.erase(it);
  RemoveRoot(object->GetTransform());
  owned->_scene = nullptr;
  return owned;
}

// A negative or too large index appends; an index equal to the size also lands at the end.
void Scene::AddRoot(Transform* root, int index) {
  if (index < 0 || index > static_cast<int>(_roots.size()))
    _roots.push_back(root);
  else
    _roots.insert(_roots.begin() + index, root);
}

void Scene::RemoveRoot(Transform* root) { std::erase(_roots, root); }

// Destroys from the last root backwards and relies on DestroyImmediate to take each one off
// `_roots`; otherwise the loop would not end.
void Scene::DestroyAllObjects() {
  while (!_roots.empty()) Engine::Current().DestroyImmediate(_roots.back()->GetGameObject());
  _objects.clear();
}

}  // namespace engine
