/*
 * Builds, copies, switches, moves and removes scene objects, and tells the engine when their
 * behaviours' hooks may be due. Objects are owned by their scene and components by their object,
 * while the tree itself is made of Transform links, so ownership and links have to be kept in
 * step. Active state is stored per object as the result of its own switch and its parent's state;
 * it is refreshed before the engine reconciles the hierarchy, because the hooks are chosen from
 * it.
 */
#include "platform/core/GameObject.h"

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/LogStream.h"
#include "platform/core/Scene.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

Transform* Component::GetTransform() const { return _gameObject ? _gameObject->GetTransform() : nullptr; }

void Component::MarkChanged() const {
  if (Transform* transform = GetTransform()) transform->MarkStructureChanged();
}

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : _name(std::move(name)) {
  transform->_gameObject = this;
  _transform = transform.get();
  // Its place at index 0 is relied on: Instantiate clones the Transform separately and starts
  // copying the others at index 1.
  _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Last added first, the Transform last of all.
  while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return CreateWithTransform(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
  Scene* scene = parent ? parent->GetGameObject()->GetScene() : Engine::Current().Scenes().CreationScene();
  GameObject* go = scene->Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform))));
  if (parent)
    go->_transform->AttachToParent(parent, -1);
  else
    scene->AddRoot(go->_transform);
  go->RefreshActiveInHierarchy();
  return go;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->_gameObject = this;
  _components.push_back(std::move(component));
  _transform->MarkStructureChanged();
  Component* added = _components.back().get();
  // In a live scene Awake and OnEnable may run here, before the caller gets the pointer. They may
  // add components too, which is why it was taken from the vector beforehand.
  if (auto* b = added->AsBehaviour(); b && Engine::Exists()) Engine::Current().Reconcile(*b);
  return added;
}

// Expects a component of this object. Its hooks run while it is still attached, each flag being
// changed first so that the hook is not run twice; the erase then destroys it, and the pointer is
// dead.
void GameObject::RemoveComponent(Component* component) {
  if (component == nullptr) return;
  if (auto* b = component->AsBehaviour()) {
    if (b->_onEnableCalled) {
      b->_onEnableCalled = false;
      Engine::Current().RefreshFrameHooks(*b);
      b->OnDisable();
    }
    if (!b->_destroyed) {
      b->_destroyed = true;
      if (b->_awoken) b->OnDestroy();
      Engine::Current().ForgetBehaviour(*b);
    }
  }
  std::erase_if(_components, [&](const auto& c) { return c.get() == component; });
  _transform->MarkStructureChanged();
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  _transform->MarkStructureChanged();
  // The whole subtree's state is settled before the first hook runs, so a hook sees the new state
  // of its relatives.
  RefreshActiveInHierarchy();
  if (Engine::Exists()) Engine::Current().ReconcileHierarchy(*this);
}

// Works from the top down, as each child reads its parent's fresh value. Under an inactive parent,
// an object with _activeSelf true gets false, yet keeps its own switch and is active again when
// the parent is.
void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = _transform->Parent();
  const bool parentActive = parent ? parent->GetGameObject()->_activeInHierarchy : true;
  const bool now = parentActive && _activeSelf;
  _activeInHierarchy = now;
  for (Transform* child : _transform->Children()) child->GetGameObject()->RefreshActiveInHierarchy();
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  Scene* scene = parent ? parent->GetGameObject()->GetScene() : Engine::Current().Scenes().CreationScene();
  ReferenceMap map;
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;

  // Every object of the copy is made first, so references between them can then be mapped.
  std::function<GameObject*(const GameObject&, Transform*)> copyObject = [&](const GameObject& source,
                                                                             Transform* copyParent) {
    auto transform = std::unique_ptr<Transform>(static_cast<Transform*>(source.GetTransform()->Clone().release()));
    auto shell = std::unique_ptr<GameObject>(new GameObject(source._name, std::move(transform)));
    shell->_tag = source._tag;
    shell->_layer = source._layer;
    shell->_activeSelf = source._activeSelf;
    shell->_components.reserve(source._components.size());
    map.Add(&source, shell.get());
    map.Add(source.GetTransform(), shell->GetTransform());
    for (size_t i = 1; i < source._components.size(); ++i) {
      std::unique_ptr<Component> component = source._components[i]->Clone();
      // Bound without AttachComponent, so nothing is reconciled here: hooks wait for the call at
      // the end, when references lead to the copies.
      component->_gameObject = shell.get();
      map.Add(source._components[i].get(), component.get());
      shell->_components.push_back(std::move(component));
    }
    GameObject* placed = scene->Adopt(std::move(shell));
    if (copyParent) placed->_transform->AttachToParent(copyParent, -1);
    pairs.emplace_back(&source, placed);
    for (Transform* child : source.GetTransform()->Children()) copyObject(*child->GetGameObject(), placed->_transform);
    return placed;
  };

  GameObject* root = copyObject(original, nullptr);
  map.Seal();
  // Fields declared for designer files are re-pointed from their declarations; a
  // component may re-point what it keeps besides in its own RemapReferences.
  const ComponentRegistry& registry = ComponentRegistry::Global();
  for (auto& [source, copy] : pairs)
    for (auto& component : copy->_components) {
      registry.RemapReferences(*component, map);
      component->RemapReferences(map);
    }

  const Transform* from = original.GetTransform();
  if (parent) {
    root->_transform->AttachToParent(parent, -1);
    if (worldPositionStays) {
      root->_transform->SetPosition(from->Position());
      root->_transform->SetEulerAngles(from->EulerAngles());
    }
  } else {
    scene->AddRoot(root->_transform);
    // Without a parent, local and world values are the same, so the original's world pose is kept:
    // a child at local x 1 under an unrotated, unscaled parent at x 10 is copied to x 11.
    root->_transform->SetLocalPosition(from->Position());
    root->_transform->SetLocalEulerAngles(from->EulerAngles());
  }
  root->RefreshActiveInHierarchy();
  // Hooks come last, when the pose, references and active state of the copy are all settled.
  if (Engine::Exists()) Engine::Current().ReconcileHierarchy(*root);
  return root;
}

void GameObject::Destroy(GameObject* object) {
  if (object) Engine::Current().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
  if (component) Engine::Current().QueueDestroy(component);
}

// Moves the whole tree the object belongs to, not the object alone, since it starts from the root.
void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Transform* root = object->GetTransform()->Root();
  Scene* from = root->GetGameObject()->GetScene();
  Scene& to = Engine::Current().Scenes().PersistentScene();
  if (from == &to) return;
  std::vector<GameObject*> subtree{root->GetGameObject()};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Transform* child : subtree[i]->GetTransform()->Children()) subtree.push_back(child->GetGameObject());
  std::vector<std::unique_ptr<GameObject>> owned;
  from->Release(subtree, owned);
  for (auto& go : owned)
    if (go) to.Adopt(std::move(go));
  to.AddRoot(root);
  // An object kept from a scene that is still being built wakes now, in the live
  // persistent scene, rather than with the scene it has left.
  if (!from->IsLive()) Engine::Current().ReconcileHierarchy(*root->GetGameObject());
}

// Looks in the active scene before the persistent one and gives the first match, or null; inactive
// objects and those awaiting destruction are passed over. It compares names object by object, so
// its cost grows with the scenes.
GameObject* GameObject::Find(std::string_view name) {
  SceneManager& scenes = Engine::Current().Scenes();
  for (Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
    for (const auto& go : scene->Objects())
      if (go->ActiveInHierarchy() && !go->IsDestroyPending() && go->Name() == name) return go.get();
  return nullptr;
}

}  // namespace engine
