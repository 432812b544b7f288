#pragma once

#include <array>
#include <cstddef>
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

namespace component_detail {
// The classes found not to be a T, for a few classes at a time: a scene holds only a
// handful of component classes, so a search soon answers each without a cast.
template <class T>
class NotA {
 public:
  static bool Holds(const std::type_info* type) {
    for (const std::type_info* known : _known)
      if (known == type) return true;
    return false;
  }
  static void Add(const std::type_info* type) {
    _known[_next] = type;
    _next = (_next + 1) % kSize;
  }

 private:
  static constexpr size_t kSize = 16;
  static thread_local inline std::array<const std::type_info*, kSize> _known{};
  static thread_local inline size_t _next = 0;
};
}  // namespace component_detail

// The component as a T, or null, as dynamic_cast answers. For a class nothing derives
// from, the exact type answers; for others a failed cast is remembered by class.
// Scene-wide searches for one kind of component ask this of every component there is,
// and a failing dynamic_cast walks the whole class tree each time.
template <class T, class C>
T* ComponentAs(C* component) {
  if (component == nullptr) return nullptr;
  const std::type_info* type = &typeid(*component);
  if constexpr (std::is_final_v<T>) {
    return *type == typeid(T) ? static_cast<T*>(component) : nullptr;
  } else {
    using Known = component_detail::NotA<std::remove_cv_t<T>>;
    if (Known::Holds(type)) return nullptr;
    T* cast = dynamic_cast<T*>(component);
    if (cast == nullptr) Known::Add(type);
    return cast;
  }
}

}  // namespace engine
