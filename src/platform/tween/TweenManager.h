#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/FrameStage.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRecord.h"

namespace engine {

class Engine;
class Object;

// The engine module that runs every tween and sequence once per frame, at the Tweens
// stage (after routines, before LateUpdate), on game time or real time as each is set.
// Tweens live in a pool of records that are reused, so steady play makes no heap trips.
//
// Tweens start playing on the frame they are made: one made in an Update or a routine
// advances by that frame's time; one made while tweens run (in a completion callback)
// starts with the next frame. Records killed while tweens run, or inside callbacks, are
// kept until it is safe to reuse them, so a callback may start, kill or complete any
// tween, itself included.
class TweenManager final : public EngineModule, public FrameSystem {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The tween manager of the running engine (made on first use), or null with no engine.
  static TweenManager* Find();
  // The existing manager, without making one; null with no engine or before first use.
  static TweenManager* Current() { return _current; }

  void RunStage(FrameStage stage) override;

  // A fresh record from the pool; `target` (may be null) is the object it lives with.
  TweenRecord& Create(TweenRecord::Kind kind, Object* target);
  // The record a handle names, or null once that tween is over.
  TweenRecord* Resolve(uint32_t slot, uint64_t serial) const;

  void Kill(TweenRecord& record, bool complete);
  // Kills every tween and sequence whose target or link is `target` (and such tweens
  // inside sequences); returns how many.
  int KillTweensOf(const Object* target, bool complete);
  void KillAll(bool complete);
  bool IsTweening(const Object* target) const;

  // Tweens and sequences alive now (those inside sequences included).
  size_t ActiveCount() const;
  // Records made so far, busy or free.
  size_t PoolSize() const { return _records.size(); }

  // The ease a new tween gets when none is set (sequences start Linear).
  Ease DefaultEase() const { return _defaultEase; }
  void SetDefaultEase(Ease ease) { _defaultEase = ease; }

 private:
  // Marks a stretch in which records must not be reused: tweens running, callbacks.
  struct BusyScope {
    explicit BusyScope(TweenManager& manager) : _manager(manager) { ++_manager._busy; }
    ~BusyScope() { --_manager._busy; }
    TweenManager& _manager;
  };
  void Reap();

  static inline TweenManager* _current = nullptr;
  static inline uint64_t _nextSerial = 1;  // never reused, even across engines

  Engine& _engine;
  std::vector<std::unique_ptr<TweenRecord>> _records;  // stable addresses
  std::vector<uint32_t> _active;                       // slots in the order they were made
  std::vector<uint32_t> _free;
  std::vector<uint32_t> _reaped;
  int _busy = 0;
  Ease _defaultEase = Ease::OutQuad;
};

}  // namespace engine
