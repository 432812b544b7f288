#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace engine {

// Finding and calling pointer handlers on scene objects (see PointerHandlers.h).
class EventDispatch {
 public:
  // Calls `call(handler)` on every active handler of that kind on the object; tells
  // whether there was one.
  template <class Handler, class Call>
  static bool Execute(GameObject* object, Call&& call) {
    if (!object || !object->ActiveInHierarchy()) return false;
    bool handled = false;
    const auto& components = object->Components();
    for (size_t i = 0; i < components.size(); ++i) {
      Component* component = components[i].get();
      auto* handler = dynamic_cast<Handler*>(component);
      if (!handler || !IsLive(component)) continue;
      handled = true;
      call(*handler);
    }
    return handled;
  }

  // The first object, from `start` up through its parents, with an active handler.
  template <class Handler>
  static GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? start->GetTransform() : nullptr; t; t = t->Parent()) {
      GameObject* object = t->GetGameObject();
      if (!object->ActiveInHierarchy()) continue;
      for (const auto& component : object->Components())
        if (dynamic_cast<Handler*>(component.get()) && IsLive(component.get())) return object;
    }
    return nullptr;
  }

  // Sends the event to the first object from `start` up that handles it; returns it.
  template <class Handler, class Call>
  static GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
    GameObject* target = FindHandler<Handler>(start);
    Execute<Handler>(target, call);
    return target;
  }

 private:
  static bool IsLive(Component* component) {
    auto* behaviour = component->AsBehaviour();
    return !behaviour || behaviour->IsActiveAndEnabled();
  }
};

}  // namespace engine
