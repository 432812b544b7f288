#pragma once

#include <string>
#include <typeindex>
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
// An event that carries a value (PersistentValueCalls<V>: a slider's value, a toggle's
// state) hands it to an action taking a V when the call gives no argument:
//
//   "_onValueChanged": [{"target": "UI/Options", "component": "UIOptions", "action": "SetSoundEffectsVolume"}]
//
// A copied object's calls lead to the copy's components where the original's led inside
// the original.
class PersistentCalls {
 public:
  struct Call {
    Ref<Component> target;
    std::string component;  // the target's type name
    std::string action;
    SceneJson argument;  // null when the action takes none or takes the event's value
    ActionInfo::Call invoke;
    // Set instead of `invoke` for a call that takes the event's value.
    std::function<void(Component&, const void* value)> invokeWithValue;
  };

  // Makes every call whose target still lives, in the order they were written.
  void Invoke() const;
  // The same, handing `value` (of the event's value type) to the calls that take it.
  void InvokeWithValue(const void* value) const;
  bool Empty() const { return _calls.empty(); }
  size_t Count() const { return _calls.size(); }
  const std::vector<Call>& Calls() const { return _calls; }
  std::vector<Call>& MutableCalls() { return _calls; }

 private:
  std::vector<Call> _calls;
};

// The calls of an event that carries a value of type V.
template <class V>
class PersistentValueCalls : public PersistentCalls {
 public:
  void Invoke(const V& value) const { InvokeWithValue(&value); }
};

namespace scene_detail {
// Reads a list of calls; a call without argument of an action taking `eventValue`
// takes the event's value.
void ReadPersistentCalls(const SceneJson& j, PersistentCalls& v, ReadContext& c, std::type_index eventValue);
}  // namespace scene_detail

template <>
struct FieldCodec<PersistentCalls> {
  static void Read(const SceneJson& j, PersistentCalls& v, ReadContext& c, const FieldOptions&);
  static SceneJson Write(const PersistentCalls& v, WriteContext& c);
  static void Remap(PersistentCalls& v, const ReferenceMap& map);
};

template <class V>
struct FieldCodec<PersistentValueCalls<V>> {
  static void Read(const SceneJson& j, PersistentValueCalls<V>& v, ReadContext& c, const FieldOptions&) {
    scene_detail::ReadPersistentCalls(j, v, c, typeid(V));
  }
  static SceneJson Write(const PersistentValueCalls<V>& v, WriteContext& c) {
    return FieldCodec<PersistentCalls>::Write(v, c);
  }
  static void Remap(PersistentValueCalls<V>& v, const ReferenceMap& map) { FieldCodec<PersistentCalls>::Remap(v, map); }
};

}  // namespace engine
