#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

#include "platform/scene/FieldCodec.h"

namespace engine {

class Component;
class ComponentRegistry;
struct ComponentType;
class GameObject;
class ObjectPath;

// Writes live objects back in the designer format: only what differs from the classes'
// defaults, and a placed template as the template with its overrides.
class ObjectWriter {
 public:
  using TemplateSource = std::function<const GameObject*(std::string_view name)>;

  ObjectWriter(const ComponentRegistry& registry, WriteContext& context, const std::shared_ptr<const ObjectPath>& scope,
               TemplateSource templates);

  SceneJson Write(const GameObject& object);

 private:
  SceneJson WriteMade(const GameObject& object);
  // Null when the placed object no longer has its template's shape.
  std::optional<SceneJson> WritePlaced(const GameObject& placed, const GameObject& original, const std::string& name);
  SceneJson WriteComponent(const Component& component, const ComponentType& type);
  const Component& DefaultOf(const ComponentType& type);

  const ComponentRegistry& _registry;
  WriteContext& _context;
  std::shared_ptr<const ObjectPath> _scope;
  TemplateSource _templates;
  std::map<std::type_index, std::unique_ptr<Component>> _defaults;
};

}  // namespace engine
