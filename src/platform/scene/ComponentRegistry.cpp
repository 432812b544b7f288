/*
 * Finds component types by name or from a live component, and uses a type's field list to re-point
 * references in copies. The shared registry fills itself with the engine's classes on first use.
 */
#include "platform/scene/ComponentRegistry.h"

#include <typeinfo>

#include "platform/scene/EngineComponents.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry = [] {
    ComponentRegistry made;
    RegisterEngineComponents(made);
    // The lookup tables point at heap objects owned through _byName, so those pointers stay valid
    // when the registry is returned.
    return made;
  }();
  return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
  const std::type_info& type = typeid(component);
  if (auto known = _byTypeInfo.find(&type); known != _byTypeInfo.end()) return known->second;
  // A class can have more than one type_info (one per shared library); the name decides.
  auto it = _byType.find(type);
  return it == _byType.end() ? nullptr : it->second;
}

std::string ComponentRegistry::NameList() const {
  std::string list;
  for (const auto& [name, _] : _byName) list += (list.empty() ? "" : ", ") + name;
  return list;
}

void ComponentRegistry::RemapReferences(Component& copy, const ReferenceMap& map) const {
  // owner converts the Component pointer to the registered class, where its fields live; an
  // unregistered component is left unchanged.
  if (const ComponentType* type = TypeOf(copy)) type->fields.Remap(type->owner(&copy), map);
}

}  // namespace engine
