#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Fields.h"

namespace engine {

// The one registry of the component classes designer files may use, by type name.
// Each class declares its name and fields beside itself (HF_DESIGNER_FIELDS); the engine
// and the game each register their classes once at start-up:
//
//   registry.Register<SpriteRenderer>();
class ComponentRegistry {
 public:
  static ComponentRegistry& Global();

  template <class T>
  void Register();

  const ComponentType* Find(std::string_view name) const;
  // The type of a live component; null for a class that is not registered.
  const ComponentType* TypeOf(const Component& component) const;
  // "Camera, Hive, Image, ..." for messages.
  std::string NameList() const;
  const std::map<std::string, std::unique_ptr<ComponentType>, std::less<>>& All() const { return _byName; }

  // Re-points the reference fields of a copied component that led into the original
  // hierarchy to the matching part of the copy.
  void RemapReferences(Component& copy, const ReferenceMap& map) const;

 private:
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _byName;
  std::unordered_map<std::type_index, const ComponentType*> _byType;
  // The same by the address of each registered class's type_info: a copy asks for every
  // component's type, and hashing a type_index hashes the class's whole name.
  std::unordered_map<const std::type_info*, const ComponentType*> _byTypeInfo;
};

template <class T>
void ComponentRegistry::Register() {
  static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
  if (_byType.count(typeid(T))) return;
  auto type = std::make_unique<ComponentType>();
  type->name = std::string(T::DesignerTypeName);
  type->type = typeid(T);
  Fields<T> fields;
  T::DeclareFields(fields);
  type->fields = fields.List();
  type->actions = fields.Actions();
  type->add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
  type->makeDefault = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  type->owner = [](Component* component) -> void* { return static_cast<T*>(component); };
  type->constOwner = [](const Component* component) -> const void* { return static_cast<const T*>(component); };
  _byType[typeid(T)] = type.get();
  _byTypeInfo[&typeid(T)] = type.get();
  _byName[type->name] = std::move(type);
}

}  // namespace engine
