/*
 * Drives behaviours through their lives and runs each frame as a fixed series of stages. Reconcile
 * is the gate: it wakes a behaviour, adds it to the registry and queues its Start, after which the
 * update loops find it through a byte table kept in step with the registry. Hooks may create,
 * disable or destroy things while these lists are being walked, so the walks go by index, removals
 * leave nulls, and flags are set before the hook they belong to. Queued destroys are carried out
 * in the frame's last stage, where the holes are closed.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/audio/AudioListener.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogStream.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/services/Application.h"

namespace engine {

Engine::Engine() {
  assert(_current == nullptr && "only one engine at a time");
  _current = this;
  // Process-wide state starts afresh with each engine, so no run (or test) inherits
  // another's: the clock, the random sequence, the listener's volume, the run's requests.
  Time::Reset();
  Random::InitState(Random::DefaultSeed);
  AudioListener::SetVolume(1.0f);
  Application::ResetRunState();
  _behaviours.reserve(4096);
  _frameHooks.reserve(4096);
  _pendingStarts.reserve(1024);
  _destroyObjects.reserve(256);
  _destroyComponents.reserve(64);
  for (auto& list : _systems) list.reserve(8);
}

// Scenes go first, while the engine is still current, because a dying behaviour calls
// ForgetBehaviour, which uses the registry and the routines. Modules are popped from the back so
// that the last made goes first.
Engine::~Engine() {
  _scenes.Shutdown();
  _routines.Clear();
  while (!_modules.empty()) _modules.pop_back();
  _current = nullptr;
}

Engine& Engine::Current() {
  assert(_current && "no engine");
  return *_current;
}

void Engine::Frame(double unscaledDeltaTime) {
  Time::BeginFrame(unscaledDeltaTime);
  for (size_t s = 0; s < static_cast<size_t>(FrameStage::Count); ++s) RunStage(static_cast<FrameStage>(s));
}

void Engine::RunStage(FrameStage stage) {
  switch (stage) {
    case FrameStage::SceneLoads:
      _scenes.Step();
      break;
    case FrameStage::Start:
      RunStarts();
      break;
    case FrameStage::Update:
      RunUpdates(false);
      break;
    case FrameStage::Routines:
      _routines.Step();
      break;
    case FrameStage::LateUpdate:
      RunUpdates(true);
      break;
    case FrameStage::Destroy:
      RunDestroys();
      break;
    default:
      break;
  }
  auto& systems = _systems[static_cast<size_t>(stage)];
  for (size_t i = 0; i < systems.size(); ++i) systems[i]->RunStage(stage);
}

void Engine::AddSystem(FrameStage stage, FrameSystem* system) {
  auto& list = _systems[static_cast<size_t>(stage)];
  if (std::find(list.begin(), list.end(), system) == list.end()) list.push_back(system);
}

void Engine::RemoveSystem(FrameSystem* system) {
  for (auto& list : _systems) std::erase(list, system);
}

void Engine::RunStarts() {
  for (size_t i = 0; i < _pendingStarts.size(); ++i) {
    Behaviour* b = _pendingStarts[i];
    // A behaviour enabled, disabled and enabled again before its Start is queued twice; _started
    // stops the second entry. Null entries were forgotten while waiting.
    if (!b || b->_started || !b->_onEnableCalled || b->GetGameObject()->IsDestroyPending()) continue;
    b->_started = true;
    RefreshFrameHooks(*b);
    b->Start();
  }
  // Behaviours disabled before their Start are queued again when they are enabled.
  _pendingStarts.clear();
}

void Engine::RunUpdates(bool late) {
  const uint8_t hook = late ? Behaviour::LateUpdateHook : Behaviour::UpdateHook;
  // Those that wake meanwhile wait for the next frame; those enabled meanwhile further
  // on still run in this one.
  const size_t count = _behaviours.size();
  for (size_t i = NextDue(0, hook); i < count; i = NextDue(i + 1, hook)) {
    Behaviour* b = _behaviours[i];
    if (!b || !b->_started || !b->_onEnableCalled || b->GetGameObject()->IsDestroyPending()) continue;
    if (late)
      b->LateUpdate();
    else
      b->Update();
  }
}

// Finds the next set bit without touching the behaviours. From index 5 in a table of 20, entries 5
// to 7 are tested singly, 8 to 15 with one mask if none is due, and 16 to 19 singly because no
// full eight remain. For LateUpdate the mask is 2 in each byte, so byte order does not matter.
size_t Engine::NextDue(size_t index, uint8_t hook) const {
  constexpr uint64_t EveryByte = 0x0101010101010101ull;
  const size_t count = _frameHooks.size();
  while (index < count) {
    // Eight at a time where none is due: most of a pool waits switched off.
    if (index % 8 == 0 && index + 8 <= count) {
      uint64_t eight = 0;
      std::memcpy(&eight, _frameHooks.data() + index, sizeof eight);
      if ((eight & (EveryByte * hook)) == 0) {
        index += 8;
        continue;
      }
    }
    if ((_frameHooks[index] & hook) != 0) return index;
    ++index;
  }
  return count;
}

void Engine::RefreshFrameHooks(const Behaviour& b) {
  if (b._registryIndex < 0) return;
  const bool runs = b._started && b._onEnableCalled && !b._destroyed;
  // A running behaviour whose Update proved empty gets 3 & ~1 = 2, so only LateUpdate is due.
  _frameHooks[static_cast<size_t>(b._registryIndex)] =
      runs ? static_cast<uint8_t>(Behaviour::AllFrameHooks & ~b._emptyFrameHooks) : 0;
}

void Engine::Register(Behaviour& behaviour) {
  behaviour._registryIndex = static_cast<int>(_behaviours.size());
  _behaviours.push_back(&behaviour);
  _frameHooks.push_back(0);
  RefreshFrameHooks(behaviour);
}

// Leaves a null in place of the entry, since erasing it would shift the indexes that other
// behaviours hold and that a running loop is using. A second call leaves the registry alone, and
// does happen: the destructor calls this again after a destroy has already done so.
void Engine::ForgetBehaviour(Behaviour& behaviour) {
  if (behaviour._registryIndex >= 0) {
    _behaviours[static_cast<size_t>(behaviour._registryIndex)] = nullptr;
    _frameHooks[static_cast<size_t>(behaviour._registryIndex)] = 0;
    behaviour._registryIndex = -1;
    _behavioursHaveHoles = true;
  }
  std::replace(_pendingStarts.begin(), _pendingStarts.end(), &behaviour, static_cast<Behaviour*>(nullptr));
  _routines.StopAll(behaviour);
}

// Slides the survivors down in waking order, moving both tables alike. With A, null, C, the last
// moves from slot 2 to 1 and its _registryIndex follows. This must not run inside an update loop,
// whose index and count would no longer fit.
void Engine::CompactBehaviours() {
  if (!_behavioursHaveHoles) return;
  size_t kept = 0;
  for (size_t i = 0; i < _behaviours.size(); ++i) {
    if (_behaviours[i] == nullptr) continue;
    _behaviours[kept] = _behaviours[i];
    _frameHooks[kept] = _frameHooks[i];
    _behaviours[kept]->_registryIndex = static_cast<int>(kept);
    ++kept;
  }
  _behaviours.resize(kept);
  _frameHooks.resize(kept);
  _behavioursHaveHoles = false;
}

void Engine::Reconcile(Behaviour& b) {
  GameObject* go = b.GetGameObject();
  if (!go || b._destroyed || !go->GetScene() || !go->GetScene()->IsLive()) return;
  const bool active = go->ActiveInHierarchy();
  if (active && !b._awoken) {
    // Set before Awake, so that a SetEnabled call inside the hook, which comes back here, cannot
    // wake it twice.
    b._awoken = true;
    Register(b);
    b.Awake();
  }
  // Activity is read again because Awake may have switched the object or the behaviour off.
  const bool shouldRun = go->ActiveInHierarchy() && b._enabled && b._awoken && !b._destroyed;
  if (shouldRun && !b._onEnableCalled) {
    b._onEnableCalled = true;
    RefreshFrameHooks(b);
    b.OnEnable();
    if (!b._started) _pendingStarts.push_back(&b);
  } else if (!shouldRun && b._onEnableCalled) {
    b._onEnableCalled = false;
    RefreshFrameHooks(b);
    b.OnDisable();
  }
  // Deactivating an object stops its routines; disabling a behaviour alone does not.
  if (!go->ActiveInHierarchy()) _routines.StopAll(b);
}

void Engine::ReconcileHierarchy(GameObject& root) {
  // Indexes, not iterators: a hook may add components or children as it runs.
  for (size_t i = 0; i < root._components.size(); ++i)
    if (auto* b = root._components[i]->AsBehaviour()) Reconcile(*b);
  Transform* t = root._transform;
  for (size_t i = 0; i < t->Children().size(); ++i) ReconcileHierarchy(*t->Children()[i]->GetGameObject());
}

// Marks the whole subtree at once, so Starts and Updates skip it for the rest of the frame, but
// queues only the top object, as DestroyImmediate gathers the children itself.
void Engine::QueueDestroy(GameObject* object) {
  if (!object || object->_destroyPending) return;
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    go->_destroyPending = true;
    for (Transform* child : go->_transform->Children()) stack.push_back(child->GetGameObject());
  }
  _destroyObjects.push_back(object);
}

void Engine::QueueDestroy(Component* component) {
  if (!component) return;
  if (dynamic_cast<Transform*>(component)) {
    LogStream::Emit(LogType::Error, "A Transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  if (GameObject* owner = component->GetGameObject(); owner && owner->_destroyPending) return;  // goes with it
  for (const Ref<Component>& queued : _destroyComponents)
    if (queued.Get() == component) return;
  _destroyComponents.emplace_back(component);
}

void Engine::RunDestroys() {
  // Destroying may queue more (OnDestroy can destroy others); those go in this frame too.
  while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
    RunComponentDestroys();
    RunObjectDestroys();
  }
  CompactBehaviours();
}

void Engine::RunComponentDestroys() {
  for (size_t i = 0; i < _destroyComponents.size(); ++i) {
    Component* c = _destroyComponents[i].Get();
    if (!c) continue;  // went with its object meanwhile
    if (GameObject* owner = c->GetGameObject(); owner && !owner->_destroyPending) owner->RemoveComponent(c);
  }
  _destroyComponents.clear();
}

void Engine::RunObjectDestroys() {
  // The list may grow while OnDestroy runs, so the size is read afresh and clearing waits until
  // every entry has had its turn.
  for (size_t i = 0; i < _destroyObjects.size(); ++i) DestroyImmediate(_destroyObjects[i].Get());
  _destroyObjects.clear();
}

// Works in passes over the gathered subtree: every OnDisable, then every OnDestroy, and only then
// the release of the objects, so hooks can still reach the rest of the subtree.
void Engine::DestroyImmediate(GameObject* object) {
  if (!object) return;
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    go->_destroyPending = true;
    subtree.push_back(go);
    for (Transform* child : go->_transform->Children()) stack.push_back(child->GetGameObject());
  }
  for (GameObject* go : subtree)
    for (auto& c : go->_components)
      if (auto* b = c->AsBehaviour(); b && b->_onEnableCalled) {
        b->_onEnableCalled = false;
        RefreshFrameHooks(*b);
        b->OnDisable();
      }
  for (GameObject* go : subtree)
    for (auto& c : go->_components)
      if (auto* b = c->AsBehaviour(); b && !b->_destroyed) {
        // From here Reconcile returns at once and StartCoroutine refuses, so OnDestroy cannot
        // bring the behaviour back to life.
        b->_destroyed = true;
        if (b->_awoken) b->OnDestroy();
        ForgetBehaviour(*b);
      }
  // Pending destroys of the subtree and of its components read null once it is gone.
  object->_transform->DetachFromParent();
  std::vector<std::unique_ptr<GameObject>> owned;
  object->_scene->Release(subtree, owned);
  // Children go before their parents.
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) it->reset();
}

}  // namespace engine
