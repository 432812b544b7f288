#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, a layer, an activation switch, a Transform and
// the components attached to it. Scenes own their objects.
class GameObject : public Object {
 public:
  // Makes an object in the active scene (or under `parent`, in the parent's scene).
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // The same with a Transform subclass such as a UI rectangle.
  template <class TransformT>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr);
  // Copies an object with its children and components; references that led inside the
  // original lead inside the copy. The copy keeps the original's local placement under
  // `parent`, or the world placement if `worldPositionStays`.
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                 bool worldPositionStays = false);
  // Destroys the object with its children at the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Keeps a root object (and its children) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  // The first active object of that name in the loaded scenes, or null.
  static GameObject* Find(std::string_view name);

  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  bool IsDestroyPending() const { return _destroyPending; }

  Transform* GetTransform() const { return _transform; }
  Scene* GetScene() const { return _scene; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Scene;
  friend class Engine;
  friend class Transform;
  GameObject(std::string name, std::unique_ptr<Transform> transform);

  static GameObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
  Component* AttachComponent(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void RemoveComponent(Component* component);

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyPending = false;
  // While its scene hands a batch of objects over: the object's place in that batch.
  int _releaseSlot = -1;
  // Listed among its scene's roots, so that taking an object that is not one out of the
  // list costs no search.
  bool _listedAsRoot = false;
  Scene* _scene = nullptr;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
};

// ---- templates -------------------------------------------------------------

template <class TransformT>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
  return CreateWithTransform(std::move(name), std::make_unique<TransformT>(), parent);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : _components)
    if (auto* t = ComponentAs<T>(c.get())) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : _components)
    if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !_activeInHierarchy) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (Transform* child : _transform->Children())
    if (T* found = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* go = stack.back();
    stack.pop_back();
    if (!includeInactive && !go->_activeInHierarchy) continue;
    go->GetComponents(out);
    const auto& children = go->_transform->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->GetGameObject());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = _transform; t; t = t->Parent())
    if (T* found = t->GetGameObject()->GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return _gameObject->GetComponentInParent<T>();
}

}  // namespace engine
