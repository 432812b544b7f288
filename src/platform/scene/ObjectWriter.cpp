/*
 * Turns live objects into designer JSON, keeping only what differs from a baseline. Write sends an
 * object with a template mark to WritePlaced, which compares it with the template's own object,
 * and falls back to WriteMade, which compares components with defaults of their classes. WriteMade
 * calls Write for its children, and WritePlaced does so for children added to the root, so placed
 * and made objects can nest in each other. What cannot be written is reported to the WriteContext
 * while the rest is still written.
 */
#include "platform/scene/ObjectWriter.h"

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectMembers.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/TemplateInstance.h"

namespace engine {

namespace {
// The components a file writes: not the transform, not the template mark.
std::vector<const Component*> WrittenComponents(const GameObject& object) {
  // The order of Components() is kept, because WritePlaced pairs the lists of two objects by
  // index.
  std::vector<const Component*> written;
  for (const auto& component : object.Components())
    if (component.get() != object.GetTransform() && !dynamic_cast<const TemplateInstance*>(component.get()))
      written.push_back(component.get());
  return written;
}

std::vector<const GameObject*> ChildrenOf(const GameObject& object) {
  std::vector<const GameObject*> children;
  for (const Transform* child : object.GetTransform()->Children()) children.push_back(child->GetGameObject());
  return children;
}

// Compares the dynamic classes of the first `count` entries. Both lists must be at least that
// long; WritePlaced tests the sizes first and relies on || to stop before this call.
bool SameKinds(const std::vector<const Component*>& a, const std::vector<const Component*>& b, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (typeid(*a[i]) != typeid(*b[i])) return false;
  return true;
}
}  // namespace

ObjectWriter::ObjectWriter(const ComponentRegistry& registry, WriteContext& context,
                           const std::shared_ptr<const ObjectPath>& scope, TemplateSource templates)
    : _registry(registry), _context(context), _scope(scope), _templates(std::move(templates)) {}

SceneJson ObjectWriter::Write(const GameObject& object) {
  // Falls through to WriteMade when there is no mark, when `_templates` does not know the name, or
  // when the shape has changed too much for overrides.
  if (const auto* mark = object.GetComponent<TemplateInstance>())
    if (const GameObject* original = _templates(mark->TemplateName()))
      if (std::optional<SceneJson> placed = WritePlaced(object, *original, mark->TemplateName())) return *placed;
  return WriteMade(object);
}

// Makes one default per class and keeps it as long as the writer, so the reference stays valid
// while other classes are added to the map.
const Component& ObjectWriter::DefaultOf(const ComponentType& type) {
  auto& slot = _defaults[type.type];
  if (!slot) slot = type.makeDefault();
  return *slot;
}

SceneJson ObjectWriter::WriteComponent(const Component& component, const ComponentType& type) {
  SceneJson written = SceneJson::object();
  written["type"] = type.name;
  // Only false is written, since a reader takes a missing "enabled" as true.
  if (const auto* behaviour = component.AsBehaviour(); behaviour && !behaviour->Enabled()) written["enabled"] = false;
  const std::optional<SceneJson> fields =
      type.fields.Delta(type.constOwner(&component), type.constOwner(&DefaultOf(type)), _context, _context);
  // Without differing fields the entry is just its type, which still records that the component is
  // there.
  if (fields)
    for (const auto& [key, value] : fields->items()) written[key] = value;
  return written;
}

SceneJson ObjectWriter::WriteMade(const GameObject& object) {
  SceneJson written = SceneJson::object();
  ObjectMembers::Write(object, nullptr, written);
  SceneJson components = SceneJson::array();
  for (const Component* component : WrittenComponents(object)) {
    const ComponentType* type = _registry.TypeOf(*component);
    if (!type) {
      _context.Problem("\"" + object.Name() + "\" has a component that designer files cannot hold; it is left out");
      continue;
    }
    components.push_back(WriteComponent(*component, *type));
  }
  if (!components.empty()) written["components"] = std::move(components);
  SceneJson children = SceneJson::array();
  for (const GameObject* child : ChildrenOf(object)) children.push_back(Write(*child));
  if (!children.empty()) written["children"] = std::move(children);
  return written;
}

// The result names the template, then holds the root's changed members beside "prefab", changes
// further in under "overrides" by path, and whatever was added to the root under "components" and
// "children".
std::optional<SceneJson> ObjectWriter::WritePlaced(const GameObject& placed, const GameObject& original,
                                                   const std::string& name) {
  // Inside the placed object, paths start at it; inside the template, at the template.
  auto placedScope = std::make_shared<const ObjectPath>(const_cast<GameObject*>(&placed), _scope);
  // With a scope for each side, a reference to an object's own child gives the same path in the
  // placed object and in the template, so it does not count as a change.
  auto originalScope = std::make_shared<const ObjectPath>(const_cast<GameObject*>(&original), nullptr);
  WriteContext placedContext(_context.File(), placedScope.get(), _context.Assets(),
                             [this](const GameObject* o) { return _context.TemplateNameOf(o); });
  // Inside the template, its own object is a path (""), not the template's name.
  WriteContext originalContext(
      _context.File(), originalScope.get(), _context.Assets(),
      [this, &original](const GameObject* o) { return o == &original ? std::string() : _context.TemplateNameOf(o); });

  SceneJson written = SceneJson::object();
  written["prefab"] = name;
  SceneJson rootMembers = SceneJson::object();
  ObjectMembers::Write(placed, &original, rootMembers);
  for (const auto& [key, value] : rootMembers.items()) written[key] = value;
  SceneJson overrides = SceneJson::object();
  SceneJson addedComponents = SceneJson::array();
  SceneJson addedChildren = SceneJson::array();

  // Walks the placed object and the template side by side.
  bool sameShape = true;
  // A std::function because it calls itself for each pair of children. `now` is the placed side,
  // `was` the template side, and `path` leads to `was` from the template's root.
  std::function<void(const GameObject&, const GameObject&, const std::string&)> compare = [&](const GameObject& now,
                                                                                              const GameObject& was,
                                                                                              const std::string& path) {
    SceneJson change = SceneJson::object();
    // The root's members are already in `written`, so only objects with a path put theirs in
    // `change`.
    if (!path.empty()) ObjectMembers::Write(now, &was, change);
    const auto nowComponents = WrittenComponents(now);
    const auto wasComponents = WrittenComponents(was);
    // Additions are accepted at the root alone, and only after the template's own entries. With
    // two template components and three placed ones, index 2 is an addition; one extra component
    // on a child instead makes the shape differ.
    const bool extraAllowed = path.empty();
    if (nowComponents.size() < wasComponents.size() ||
        (!extraAllowed && nowComponents.size() != wasComponents.size()) ||
        !SameKinds(nowComponents, wasComponents, wasComponents.size())) {
      sameShape = false;
      return;
    }
    for (size_t i = 0; i < nowComponents.size(); ++i) {
      const ComponentType* type = _registry.TypeOf(*nowComponents[i]);
      if (!type) continue;
      if (i >= wasComponents.size()) {
        // An added component has no counterpart in the template, so it is written in full against
        // its class defaults, with paths in the enclosing file's scope.
        addedComponents.push_back(WriteComponent(*nowComponents[i], *type));
        continue;
      }
      const auto* nowBehaviour = nowComponents[i]->AsBehaviour();
      const auto* wasBehaviour = wasComponents[i]->AsBehaviour();
      // Written in both directions, unlike in WriteComponent: a behaviour switched on where the
      // template has it off needs an explicit true.
      if (nowBehaviour && wasBehaviour && nowBehaviour->Enabled() != wasBehaviour->Enabled())
        change[type->name]["enabled"] = nowBehaviour->Enabled();
      if (std::optional<SceneJson> fields = type->fields.Delta(
              type->constOwner(nowComponents[i]), type->constOwner(wasComponents[i]), placedContext, originalContext))
        for (const auto& [key, value] : fields->items()) change[type->name][key] = value;
    }
    if (!change.empty()) overrides[path] = std::move(change);
    const auto nowChildren = ChildrenOf(now);
    const auto wasChildren = ChildrenOf(was);
    if (nowChildren.size() < wasChildren.size() || (!extraAllowed && nowChildren.size() != wasChildren.size())) {
      sameShape = false;
      return;
    }
    for (size_t i = 0; i < nowChildren.size() && sameShape; ++i) {
      if (i >= wasChildren.size()) {
        addedChildren.push_back(Write(*nowChildren[i]));
        continue;
      }
      // Built from the template's names, so a child renamed in the placed object is still found
      // when the template is placed again. Below the root "Panel" gives "Panel", and its child
      // "Icon" gives "Panel/Icon".
      const std::string childPath = (path.empty() ? "" : path + "/") + wasChildren[i]->Name();
      compare(*nowChildren[i], *wasChildren[i], childPath);
    }
  };
  compare(placed, original, "");
  // Everything gathered so far is dropped, and Write writes the object out as made.
  if (!sameShape) return std::nullopt;
  if (!overrides.empty()) written["overrides"] = std::move(overrides);
  if (!addedComponents.empty()) written["components"] = std::move(addedComponents);
  if (!addedChildren.empty()) written["children"] = std::move(addedChildren);
  for (const SceneProblem& problem : placedContext.Problems()) _context.Problem(problem.message);
  return written;
}

}  // namespace engine
