#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {

// A set of scene objects that is loaded and unloaded together. Hooks run only for
// objects of a live scene; the template scene, which holds prefabs, never goes live.
class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  bool IsLive() const { return _live; }
  const std::vector<Transform*>& Roots() const { return _roots; }
  // Every object of the scene in creation order.
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class SceneManager;
  friend class Transform;

  GameObject* Adopt(std::unique_ptr<GameObject> object);
  // Hands over every listed object of this scene in one pass over the scene's list, the
  // order of the others kept. `owned[i]` receives `members[i]`, or null where it is not here.
  void Release(std::span<GameObject* const> members, std::vector<std::unique_ptr<GameObject>>& owned);
  void AddRoot(Transform* root, int index = -1);
  void RemoveRoot(Transform* root);
  void DestroyAllObjects();

  std::string _name;
  bool _live = false;
  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Transform*> _roots;
};

template <class T>
void Scene::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  for (const auto& go : _objects)
    if ((includeInactive || go->ActiveInHierarchy()) && !go->IsDestroyPending()) go->GetComponents(out);
}

}  // namespace engine
