/*
 * Builds scene objects from JSON. Build either makes a new object or places a copy of a template,
 * and both ways come back to Build for each child, so templates and plain objects nest freely.
 * Component fields are found through the registry and filled by the type's field list. Bad input
 * is reported to the shared context, and reading then goes on with the next entry where it can.
 */
#include "platform/scene/ObjectReader.h"

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectMembers.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/TemplateInstance.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Gives null when the value is not an object or when Place gets no template; Make always gives an
// object.
GameObject* ObjectReader::Build(const SceneJson& object, Transform* parent) {
  if (!object.is_object()) {
    scene_detail::Expected(_context, "an object {\"name\": ...}", object);
    return nullptr;
  }
  return object.contains("prefab") ? Place(object, parent) : Make(object, parent);
}

GameObject* ObjectReader::Make(const SceneJson& object, Transform* parent) {
  // The presence of "rect" decides the kind of transform, and it must be known here because the
  // object is created with its transform.
  const bool isRect = object.contains("rect");
  GameObject* made =
      isRect ? GameObject::CreateWith<RectTransform>("GameObject", parent) : GameObject::Create("GameObject", parent);
  // The name first, then the rect (it needs the parent's), then the rest.
  if (object.contains("name")) ObjectMembers::Read("name", object["name"], *made, _context);
  if (isRect) {
    // A new rectangle stands at anchored position (0, 0) unless the file says otherwise,
    // as the writer takes for granted, wherever the parent's pivot puts its origin.
    static_cast<RectTransform*>(made->GetTransform())->SetAnchoredPosition({0, 0});
    ObjectMembers::Read("rect", object["rect"], *made, _context);
  }
  for (const auto& [key, value] : object.items()) {
    // Both were read above, in the order they need.
    if (key == "name" || key == "rect") continue;
    if (key == "components") {
      PlaceGuard at(_context, key);
      AddComponents(value, *made);
    } else if (key == "children") {
      PlaceGuard at(_context, key);
      AddChildren(value, *made);
    } else if (ObjectMembers::IsMember(key)) {
      ObjectMembers::Read(key, value, *made, _context);
    } else {
      PlaceGuard at(_context, key);
      _context.Problem("unknown member \"" + key + "\"; an object has " + ObjectMembers::NameList() +
                       ", components and children, or \"prefab\" to place a template");
    }
  }
  return made;
}

// Indexes "prefab" without looking for it first, relying on Build having seen the key.
GameObject* ObjectReader::Place(const SceneJson& placement, Transform* parent) {
  const SceneJson& name = placement["prefab"];
  GameObject* original = nullptr;
  {
    // The guard ends with this block, so problems in the members read later are not placed under
    // "prefab".
    PlaceGuard at(_context, "prefab");
    if (!name.is_string()) {
      scene_detail::Expected(_context, "the name of a template under assets/prefabs", name);
      return nullptr;
    }
    original = _context.Template(name.get<std::string>());
  }
  if (!original) return nullptr;
  GameObject* placed = GameObject::Instantiate(*original, parent);
  // Keeps the template's name on the copy, which is otherwise an ordinary object.
  placed->AddComponent<TemplateInstance>(name.get<std::string>());
  // These members go onto the finished copy, so components and children listed here join those the
  // template brought.
  for (const auto& [key, value] : placement.items()) {
    if (key == "prefab" || key == "overrides") continue;
    if (key == "components") {
      PlaceGuard at(_context, key);
      AddComponents(value, *placed);
    } else if (key == "children") {
      PlaceGuard at(_context, key);
      AddChildren(value, *placed);
    } else if (ObjectMembers::IsMember(key)) {
      ObjectMembers::Read(key, value, *placed, _context);
    } else {
      PlaceGuard at(_context, key);
      _context.Problem("unknown member \"" + key + "\"; a placed template has prefab, overrides, components, " +
                       "children and " + ObjectMembers::NameList());
    }
  }
  // Overrides come last and so win over the members above: with "tag" set to "A" beside "prefab"
  // and to "B" in the override for path "", the object ends with "B". They are also applied after
  // the placement's own children have been added.
  if (placement.contains("overrides")) {
    PlaceGuard at(_context, "overrides");
    ApplyOverrides(placement["overrides"], *placed);
  }
  return placed;
}

void ObjectReader::AddComponents(const SceneJson& components, GameObject& object) {
  if (!components.is_array()) return scene_detail::Expected(_context, "a list of components", components);
  for (size_t i = 0; i < components.size(); ++i) {
    PlaceGuard at(_context, i);
    const SceneJson& component = components[i];
    // The type is checked first because nothing can be created without it; a bad entry is skipped
    // and the ones after it are still read.
    if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) {
      _context.Problem("a component needs its \"type\", such as \"SpriteRenderer\"");
      continue;
    }
    const std::string typeName = component["type"].get<std::string>();
    const ComponentType* type = _registry.Find(typeName);
    if (!type) {
      PlaceGuard atType(_context, "type");
      _context.Problem("unknown component type \"" + typeName + "\"; the types are " + _registry.NameList());
      continue;
    }
    Component* added = type->add(object);
    ReadEnabled(component, *added);
    // The place of a field is inside the component, as written.
    type->fields.ReadObject(component, type->owner(added), _context, true, {"type", "enabled"});
    AfterFieldsRead(*added);
  }
}

void ObjectReader::ReadEnabled(const SceneJson& fields, Component& component) {
  // A value that is not an object is passed over silently, as ReadObject reports it for both
  // callers.
  if (!fields.is_object() || !fields.contains("enabled")) return;
  PlaceGuard at(_context, "enabled");
  auto* behaviour = component.AsBehaviour();
  // Even "enabled": true is refused for a component that is not a behaviour.
  if (!behaviour) {
    _context.Problem("only a behaviour can be switched off");
  } else if (!fields["enabled"].is_boolean()) {
    scene_detail::Expected(_context, "true or false", fields["enabled"]);
  } else {
    behaviour->SetEnabled(fields["enabled"].get<bool>());
  }
}

// Lets the component check its fields together once they are all read. It runs even when some were
// refused, so a component may see defaults or older values there.
void ObjectReader::AfterFieldsRead(Component& component) {
  std::string problem;
  component.OnFieldsRead(problem);
  if (!problem.empty()) _context.Problem(problem);
}

void ObjectReader::AddChildren(const SceneJson& children, GameObject& object) {
  if (!children.is_array()) return scene_detail::Expected(_context, "a list of objects", children);
  for (size_t i = 0; i < children.size(); ++i) {
    PlaceGuard at(_context, i);
    // A null result needs no handling: the other children are still built, and a built child is
    // already attached through the parent passed in.
    Build(children[i], object.GetTransform());
  }
}

void ObjectReader::ApplyOverrides(const SceneJson& overrides, GameObject& placed) {
  if (!overrides.is_object())
    return scene_detail::Expected(_context, "{\"path inside the template\": {...}}", overrides);
  // Paths inside overrides start at the placed object; "/..." at the top of the file.
  const std::shared_ptr<const ObjectPath> fileScope = _context.Scope();
  auto placedScope = std::make_shared<const ObjectPath>(&placed, fileScope);
  // Every target is found before anything changes, so a renamed object is still found
  // by the name the template gives it.
  struct Target {
    std::string path;
    GameObject* object;
    const SceneJson* change;
  };
  std::vector<Target> targets;
  for (const auto& [path, change] : overrides.items()) {
    std::string problem;
    // The empty path is the placed object itself and needs no search.
    GameObject* object = path.empty() ? &placed : placedScope->Find(path, problem);
    if (!object) {
      PlaceGuard at(_context, path);
      _context.Problem(problem);
      continue;
    }
    // The pointer refers into `overrides`, which outlives this list.
    targets.push_back({path, object, &change});
  }
  // While the changes are read, object paths inside them start at the placed object too. The
  // file's scope must return afterwards, or the rest of the file would be resolved from inside
  // this template.
  _context.SetScope(placedScope);
  for (const Target& target : targets) {
    PlaceGuard at(_context, target.path);
    ApplyChange(*target.change, *target.object);
  }
  _context.SetScope(fileScope);
}

void ObjectReader::ApplyChange(const SceneJson& change, GameObject& target) {
  if (!change.is_object())
    return scene_detail::Expected(_context, "{\"active\": ..., \"<ComponentType>\": {fields}}", change);
  for (const auto& [key, value] : change.items()) {
    // Object members are tried before component types, so a type sharing a member's name could not
    // be reached here.
    if (ObjectMembers::IsMember(key)) {
      ObjectMembers::Read(key, value, target, _context);
      continue;
    }
    PlaceGuard at(_context, key);
    const ComponentType* type = _registry.Find(key);
    if (!type) {
      _context.Problem("\"" + key + "\" is neither a member of an object (" + ObjectMembers::NameList() +
                       ") nor a component type");
      continue;
    }
    Component* component = nullptr;
    for (const auto& owned : target.Components())
      if (std::type_index(typeid(*owned)) == type->type) {
        component = owned.get();
        break;
      }
    if (!component) {
      _context.Problem("\"" + target.Name() + "\" has no " + key + " to change");
      continue;
    }
    SceneJson fields = value;
    ReadEnabled(fields, *component);
    // Required fields are not demanded here: the component already has the template's values, and
    // a change names only what differs.
    type->fields.ReadObject(fields, type->owner(component), _context, false);
    AfterFieldsRead(*component);
  }
}

}  // namespace engine
