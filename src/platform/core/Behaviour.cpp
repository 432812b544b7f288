/*
 * Passes changes to a component's switch, frame hooks and routines on to the running engine. Flags
 * are set here first, because the engine reads them back when it works out which hooks are due.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogStream.h"

namespace engine {

// Of this class's own fields only the switch is copied: the lifecycle flags and registry index
// start at their defaults, so a copy gets its own Awake and Start.
Behaviour::Behaviour(const Behaviour& other) : Component(other), _enabled(other._enabled) {}

Behaviour::~Behaviour() {
  if (Engine::Exists()) Engine::Current().ForgetBehaviour(*this);
}

// Landing here shows that the hook is empty, so its bit is dropped and later frames skip the call.
void Behaviour::Update() { DropFrameHook(UpdateHook); }
void Behaviour::LateUpdate() { DropFrameHook(LateUpdateHook); }

void Behaviour::DropFrameHook(FrameHook hook) {
  _emptyFrameHooks |= hook;
  if (Engine::Exists()) Engine::Current().RefreshFrameHooks(*this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  MarkChanged();
  if (Engine::Exists()) Engine::Current().Reconcile(*this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  GameObject* go = GetGameObject();
  if (!go || !go->ActiveInHierarchy() || _destroyed) {
    LogStream::Emit(LogType::Warning, "A routine could not be started because the object '" +
                                          (go ? go->Name() : std::string("?")) + "' is inactive");
    return {};
  }
  return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle& handle) {
  if (!handle) return;
  Engine::Current().Routines().Stop(handle);
  handle = {};
}

void Behaviour::StopAllCoroutines() { Engine::Current().Routines().StopAll(*this); }

}  // namespace engine
