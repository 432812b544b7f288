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

// Searching the list once per object made taking a large branch out of it quadratic;
// marking the batch first keeps it one pass. The pass starts at the newest object and
// stops once the batch is found: a branch usually came after the objects before it, and
// a scene's end takes its roots from the last, so taking a whole scene apart one root
// at a time costs its size, not its size times its roots.
void Scene::Release(std::span<GameObject* const> members, std::vector<std::unique_ptr<GameObject>>& owned) {
  owned.clear();
  owned.resize(members.size());
  size_t wanted = 0;
  for (size_t i = 0; i < members.size(); ++i)
    if (members[i]->_scene == this) {
      members[i]->_releaseSlot = static_cast<int>(i);
      ++wanted;
    }
  size_t from = _objects.size();
  while (wanted > 0 && from > 0) {
    auto& object = _objects[--from];
    if (object->_releaseSlot < 0) continue;
    const auto slot = static_cast<size_t>(object->_releaseSlot);
    object->_releaseSlot = -1;
    owned[slot] = std::move(object);
    --wanted;
  }
  _objects.erase(std::remove_if(_objects.begin() + static_cast<std::ptrdiff_t>(from), _objects.end(),
                                [](const auto& object) { return !object; }),
                 _objects.end());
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
  root->GetGameObject()->_listedAsRoot = true;
}

void Scene::RemoveRoot(Transform* root) {
  GameObject* object = root->GetGameObject();
  if (!object->_listedAsRoot) return;
  // From the end, where the scene's end takes its roots.
  const auto found = std::find(_roots.rbegin(), _roots.rend(), root);
  if (found != _roots.rend()) _roots.erase(std::next(found).base());
  object->_listedAsRoot = false;
}

// Destroys from the last root backwards and relies on DestroyImmediate to take each one off
// `_roots`; otherwise the loop would not end.
void Scene::DestroyAllObjects() {
  while (!_roots.empty()) Engine::Current().DestroyImmediate(_roots.back()->GetGameObject());
  _objects.clear();
}

}  // namespace engine
