#pragma once

#include <array>
#include <vector>

#include "platform/core/FrameStage.h"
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
  size_t BehaviourCount() const { return _behaviours.size(); }

 private:
  void RunStage(FrameStage stage);
  void RunStarts();
  void RunUpdates(bool late);
  void RunDestroys();
  void CompactBehaviours();
  void Register(Behaviour& behaviour);

  static inline Engine* _current = nullptr;

  SceneManager _scenes;
  RoutineScheduler _routines;
  std::array<std::vector<FrameSystem*>, static_cast<size_t>(FrameStage::Count)> _systems;
  std::vector<Behaviour*> _behaviours;
  std::vector<Behaviour*> _pendingStarts;
  std::vector<GameObject*> _destroyObjects;
  std::vector<Component*> _destroyComponents;
  bool _behavioursHaveHoles = false;
};

}  // namespace engine
