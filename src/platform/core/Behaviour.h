#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {

class Collider2D;

// A component with game logic. The engine calls its hooks in this order:
//   Awake      once, when the object is first active in a live scene
//   OnEnable   each time it becomes active and enabled
//   Start      once, before the first frame in which it is active and enabled
//   Update     every frame while active and enabled
//   LateUpdate every frame after all Updates, routines and tweens
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when it is destroyed (if Awake ran)
//   OnTriggerEnter2D when a collider of its object starts overlapping another, one of the
//              two being a trigger (after the physics step)
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other);
  ~Behaviour() override;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy of a live scene.
  bool IsActiveAndEnabled() const { return _onEnableCalled; }

  Behaviour* AsBehaviour() final { return this; }
  const Behaviour* AsBehaviour() const final { return this; }

  // Runs the routine until its first wait, then once per frame as its waits allow.
  // Refused (with a log line) while the object is inactive.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle& handle);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A behaviour without an Update (or LateUpdate) of its own is called once and then no
  // more: an override must not call these.
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}

 private:
  friend class Engine;
  friend class GameObject;
  enum FrameHook : uint8_t { UpdateHook = 1, LateUpdateHook = 2, AllFrameHooks = UpdateHook | LateUpdateHook };
  void DropFrameHook(FrameHook hook);

  bool _enabled = true;
  bool _awoken = false;
  bool _onEnableCalled = false;
  bool _started = false;
  bool _destroyed = false;
  // The frame hooks found to be the empty ones above.
  uint8_t _emptyFrameHooks = 0;
  int _registryIndex = -1;
};

}  // namespace engine
