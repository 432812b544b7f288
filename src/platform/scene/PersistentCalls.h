#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/ActionInfo.h"
#include "platform/scene/FieldCodec.h"

namespace engine {

// The designer-wired part of an event, such as a button's click: calls of named actions
// on components found by path in the same file, each with an optional argument.
//
//   "_onClick": [{"target": "UI/Main Menu", "component": "UIMainMenu", "action": "Play"},
//                {"target": "UI/Shop", "component": "UIShop", "action": "ShowPage", "argument": 2}]
//
// A copied object's calls lead to the copy's components where the original's led inside
// the original.
class PersistentCalls {
 public:
  struct Call {
    Ref<Component> target;
    std::string component;  // the target's type name
    std::string action;
    SceneJson argument;  // null when the action takes none
    ActionInfo::Call invoke;
  };

  // Makes every call whose target still lives, in the order they were written.
  void Invoke() const;
  bool Empty() const { return _calls.empty(); }
  size_t Count() const { return _calls.size(); }
  const std::vector<Call>& Calls() const { return _calls; }
  std::vector<Call>& MutableCalls() { return _calls; }

 private:
  std::vector<Call> _calls;
};

template <>
struct FieldCodec<PersistentCalls> {
  static void Read(const SceneJson& j, PersistentCalls& v, ReadContext& c, const FieldOptions&);
  static SceneJson Write(const PersistentCalls& v, WriteContext& c);
  static void Remap(PersistentCalls& v, const ReferenceMap& map);
};

}  // namespace engine
