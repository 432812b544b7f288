/*
 * Turns a designer's JSON list of calls into bound functions and targets, runs them when the event
 * fires, and writes them back. Reading has two stages: ReadCall picks the function at once but
 * only defers the target, because the named object may not exist yet. The target is filled in when
 * ReadContext::ResolveReferences runs the stored binder, so until then a call has no target and
 * invoking it does nothing. Writing uses the stored names and argument, never the bound functions.
 */
#include "platform/scene/PersistentCalls.h"

#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

// Calls without a live target are passed over silently, and so are those that have only
// invokeWithValue, since there is no value to hand them here.
void PersistentCalls::Invoke() const {
  for (const Call& call : _calls)
    if (Component* target = call.target.Get(); target && call.invoke) call.invoke(*target);
}

void PersistentCalls::InvokeWithValue(const void* value) const {
  for (const Call& call : _calls) {
    Component* target = call.target.Get();
    if (!target) continue;
    // ReadCall sets at most one of the two functions. A call with a fixed argument, or with none
    // to take, ignores the event's value.
    if (call.invokeWithValue)
      call.invokeWithValue(*target, value);
    else if (call.invoke)
      call.invoke(*target);
  }
}

namespace {
// The returned pointer leads into the JSON itself, so it is valid only as long as that JSON lives.
const std::string* TextMember(const SceneJson& call, const char* name, ReadContext& context) {
  if (!call.contains(name) || !call[name].is_string()) {
    context.Problem(std::string("a call needs \"") + name + "\" as a text");
    return nullptr;
  }
  return call[name].get_ptr<const std::string*>();
}

void ReadCall(const SceneJson& j, std::vector<PersistentCalls::Call>& calls, size_t index, ReadContext& c,
              std::type_index eventValue) {
  if (!j.is_object()) return scene_detail::Expected(c, "a call {\"target\", \"component\", \"action\"}", j);
  for (const auto& [key, _] : j.items())
    if (key != "target" && key != "component" && key != "action" && key != "argument") {
      PlaceGuard at(c, key);
      c.Problem("unknown member \"" + key + "\"; a call has target, component, action and argument");
    }
  // All three are read before the check, so that one pass reports every missing member.
  const std::string* target = TextMember(j, "target", c);
  const std::string* component = TextMember(j, "component", c);
  const std::string* actionName = TextMember(j, "action", c);
  if (!target || !component || !actionName) return;
  const ComponentType* type = ComponentRegistry::Global().Find(*component);
  if (!type) {
    PlaceGuard at(c, "component");
    return c.Problem("unknown component type \"" + *component + "\"");
  }
  const ActionInfo* action = type->FindAction(*actionName);
  if (!action) {
    PlaceGuard at(c, "action");
    return c.Problem("\"" + *component + "\" has no action \"" + *actionName + "\"; its actions are " +
                     type->ActionNameList());
  }
  PersistentCalls::Call& call = calls[index];
  call.component = *component;
  call.action = *actionName;
  const SceneJson* argument = j.contains("argument") ? &j["argument"] : nullptr;
  if (argument) call.argument = *argument;
  // On an event carrying a float, an action taking a float and written without an argument gets
  // the event's value. With "argument": 2 it goes through bind instead, and the 2 is used at each
  // call.
  if (!argument && action->takesArgument && action->argumentType == eventValue)
    call.invokeWithValue = action->invokeWithValue;
  else
    call.invoke = action->bind(argument, c);
  // The binder keeps this address until references are resolved, so the list must not grow, shrink
  // or be reassigned before then.
  PersistentCalls::Call* slot = &call;
  const std::type_index wanted = type->type;
  // The component name is copied into the binder because the JSON may be gone when it runs. The
  // type must match exactly: a component of a derived class is not accepted, and the first match
  // wins.
  c.DeferReference(*target, [slot, wanted, component = *component](GameObject* found) -> std::string {
    for (const auto& owned : found->Components())
      if (std::type_index(typeid(*owned)) == wanted) {
        slot->target = Ref<Component>(owned.get());
        return "";
      }
    return "\"" + found->Name() + "\" has no " + component;
  });
}
}  // namespace

void scene_detail::ReadPersistentCalls(const SceneJson& j, PersistentCalls& v, ReadContext& c,
                                       std::type_index eventValue) {
  if (!j.is_array()) return scene_detail::Expected(c, "a list of calls", j);
  std::vector<PersistentCalls::Call>& calls = v.MutableCalls();
  // Sized once, before any address into it is taken. An entry that is refused stays as an empty
  // call, which keeps the indexes equal to those in the file.
  calls.assign(j.size(), {});
  for (size_t i = 0; i < j.size(); ++i) {
    PlaceGuard at(c, i);
    ReadCall(j[i], calls, i, c, eventValue);
  }
}

void FieldCodec<PersistentCalls>::Read(const SceneJson& j, PersistentCalls& v, ReadContext& c, const FieldOptions&) {
  // A plain event has no value, shown by void as its type, so an action that needs an argument
  // goes to bind even when none is given.
  scene_detail::ReadPersistentCalls(j, v, c, typeid(void));
}

SceneJson FieldCodec<PersistentCalls>::Write(const PersistentCalls& v, WriteContext& c) {
  SceneJson list = SceneJson::array();
  for (const PersistentCalls::Call& call : v.Calls()) {
    SceneJson written = SceneJson::object();
    const Component* target = call.target.Get();
    written["target"] = target ? scene_detail::WriteReference<GameObject>(target->GetGameObject(), c) : nullptr;
    written["component"] = call.component;
    written["action"] = call.action;
    // Left out when null, so that a call taking the event's value is read back as one.
    if (!call.argument.is_null()) written["argument"] = call.argument;
    list.push_back(std::move(written));
  }
  return list;
}

void FieldCodec<PersistentCalls>::Remap(PersistentCalls& v, const ReferenceMap& map) {
  // Only the target changes for a copy; the functions receive their component as a parameter.
  for (PersistentCalls::Call& call : v.MutableCalls()) map.Remap(call.target);
}

}  // namespace engine
