#pragma once

#include "platform/scene/FieldCodec.h"

namespace engine {

class Component;
class ComponentRegistry;
class GameObject;
class Transform;

// Builds the objects of a designer file: an object made from its members, components
// and children, or a template placed with its overrides. Problems go to the context;
// the caller throws the whole build away when there are any.
class ObjectReader {
 public:
  ObjectReader(const ComponentRegistry& registry, ReadContext& context) : _registry(registry), _context(context) {}

  // The object, under `parent` (a top object when null); null when it could not be made
  // at all.
  GameObject* Build(const SceneJson& object, Transform* parent);

 private:
  GameObject* Make(const SceneJson& object, Transform* parent);
  GameObject* Place(const SceneJson& placement, Transform* parent);
  void AddComponents(const SceneJson& components, GameObject& object);
  void AddChildren(const SceneJson& children, GameObject& object);
  void ApplyOverrides(const SceneJson& overrides, GameObject& placed);
  void ApplyChange(const SceneJson& change, GameObject& target);
  void AfterFieldsRead(Component& component);
  // A behaviour's "enabled" (true when left out), taken out of its fields.
  void ReadEnabled(const SceneJson& fields, Component& component);

  const ComponentRegistry& _registry;
  ReadContext& _context;
};

}  // namespace engine
