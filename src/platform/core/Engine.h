#pragma once

#include <array>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/FrameStage.h"
#include "platform/core/Object.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;

// Owns the scenes and runs the frame loop. There is one engine at a time; making one
// resets the clock, and destroying it destroys every scene object.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists() { return _current != nullptr; }

  // One frame, in this order (see FrameStage):
  //   input -> scene loads -> Starts -> Updates -> routines -> tweens -> LateUpdates
  //   -> physics and trigger contacts -> render -> deferred destroys
  void Frame(double unscaledDeltaTime);

  void AddSystem(FrameStage stage, FrameSystem* system);
  void RemoveSystem(FrameSystem* system);

  SceneManager& Scenes() { return _scenes; }

  // The engine's one module of type T (derived from EngineModule), made on first use
  // with T(Engine&) or T().
  template <class T>
  T& Module();
  template <class T>
  T* FindModule() const;
  RoutineScheduler& Routines() { return _routines; }

  // ---- lifecycle plumbing used by GameObject and Behaviour -----------------
  // Brings a behaviour's hooks in line with its state: Awake, OnEnable or OnDisable
  // as due. Does nothing while its scene is not live.
  void Reconcile(Behaviour& behaviour);
  void ReconcileHierarchy(GameObject& root);
  void QueueDestroy(GameObject* object);
  void QueueDestroy(Component* component);
  // Destroys an object and its children now, with OnDisable and OnDestroy.
  void DestroyImmediate(GameObject* object);
  void ForgetBehaviour(Behaviour& behaviour);
  // Marks which of its Update and LateUpdate a behaviour is due, after its state changed.
  void RefreshFrameHooks(const Behaviour& behaviour);
  size_t BehaviourCount() const { return _behaviours.size(); }

 private:
  void RunStage(FrameStage stage);
  void RunStarts();
  void RunUpdates(bool late);
  void RunDestroys();
  void RunComponentDestroys();
  void RunObjectDestroys();
  void CompactBehaviours();
  void Register(Behaviour& behaviour);
  // The first behaviour from `index` on that is due the hook (or the end).
  size_t NextDue(size_t index, uint8_t hook) const;

  static inline Engine* _current = nullptr;

  SceneManager _scenes;
  RoutineScheduler _routines;
  std::array<std::vector<FrameSystem*>, static_cast<size_t>(FrameStage::Count)> _systems;
  // Every awoken behaviour in the order it woke: the order of Update and LateUpdate.
  std::vector<Behaviour*> _behaviours;
  // Beside each, the frame hooks it is due (Behaviour::FrameHook bits): the frame loops
  // read these bytes and touch only the behaviours that run, however many pooled ones
  // wait switched off.
  std::vector<uint8_t> _frameHooks;
  std::vector<Behaviour*> _pendingStarts;
  // Weak: anything queued may die before its turn (with its object, or its scene).
  std::vector<Ref<GameObject>> _destroyObjects;
  std::vector<Ref<Component>> _destroyComponents;
  bool _behavioursHaveHoles = false;
  std::vector<std::pair<const void*, std::unique_ptr<EngineModule>>> _modules;

  template <class T>
  static const void* ModuleKey() {
    static const char key = 0;
    return &key;
  }
};

template <class T>
T* Engine::FindModule() const {
  for (const auto& [key, module] : _modules)
    if (key == ModuleKey<T>()) return static_cast<T*>(module.get());
  return nullptr;
}

template <class T>
T& Engine::Module() {
  if (T* existing = FindModule<T>()) return *existing;
  std::unique_ptr<T> made;
  if constexpr (std::is_constructible_v<T, Engine&>)
    made = std::make_unique<T>(*this);
  else
    made = std::make_unique<T>();
  T* raw = made.get();
  _modules.emplace_back(ModuleKey<T>(), std::move(made));
  return *raw;
}

}  // namespace engine
