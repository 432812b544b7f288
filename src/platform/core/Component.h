#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/ReferenceMap.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a scene object. The object owns it.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other) {}
  ~Component() override = default;

  GameObject* GetGameObject() const { return _gameObject; }
  Transform* GetTransform() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // A copy for a copied scene object; derive through Cloneable to get it for free.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Re-points references that led into the original hierarchy to the copy.
  virtual void RemapReferences(const ReferenceMap&) {}
  // After a designer file has set the component's fields, before Awake: derive what
  // the fields imply, and check what they must agree on. A message left in `problem`
  // refuses the file.
  virtual void OnFieldsRead(std::string& /*problem*/) {}
  // The component as a behaviour (one with hooks and an enabled switch), or null. The
  // engine asks it of every component of a scene as it loads and unloads, where a failing
  // dynamic_cast would walk the class tree each time.
  virtual Behaviour* AsBehaviour() { return nullptr; }
  virtual const Behaviour* AsBehaviour() const { return nullptr; }

 protected:
  // Reports a change of something others may have worked out from this component (a
  // label's text, which sizes a layout): stamps its object's Transform as changed.
  void MarkChanged() const;

 private:
  friend class GameObject;
  GameObject* _gameObject = nullptr;
};

// Gives a component class its Clone() by copy construction:
//   class Bee : public Cloneable<Bee, Behaviour> { ... };
template <class Derived, class Base>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// The component as a T, or null: dynamic_cast, with a shortcut for a class nothing derives
// from, where the exact type answers. Scene-wide searches for one kind of component ask
// this of every component there is, and a failing dynamic_cast walks the class tree.
template <class T, class C>
T* ComponentAs(C* component) {
  if constexpr (std::is_final_v<T>)
    return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
  else
    return dynamic_cast<T*>(component);
}

}  // namespace engine
