#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/ActionInfo.h"
#include "platform/scene/FieldList.h"

namespace engine {

class Component;
class GameObject;

// A component class as designer files know it: its type name, its fields and actions,
// and how to add one to a scene object.
struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  FieldList fields;
  std::vector<ActionInfo> actions;
  // Adds a component of the type, with its class defaults, to the object.
  std::function<Component*(GameObject&)> add;
  // A free-standing component with the class defaults, which the writer compares with.
  std::function<std::unique_ptr<Component>()> makeDefault;
  // The class's own part of a component, where its fields live.
  void* (*owner)(Component*) = nullptr;
  const void* (*constOwner)(const Component*) = nullptr;

  const ActionInfo* FindAction(std::string_view actionName) const {
    for (const ActionInfo& action : actions)
      if (action.name == actionName) return &action;
    return nullptr;
  }
  std::string ActionNameList() const {
    std::string list;
    for (const ActionInfo& action : actions) list += (list.empty() ? "" : ", ") + action.name;
    return list.empty() ? "(none)" : list;
  }
};

}  // namespace engine
