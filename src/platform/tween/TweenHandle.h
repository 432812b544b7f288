#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace engine {

class Object;
class TweenRecord;

// What every tween handle does, whatever its kind. A handle is a small value that names
// one tween; once the tween is over (finished, killed, or its target destroyed) the
// handle is inert: setters do nothing and IsActive() is false. Keep handles as long as
// you like, across frames, scenes and engines.
class TweenHandleBase {
 public:
  using Callback = std::function<void()>;

  TweenHandleBase() = default;
  explicit TweenHandleBase(const TweenRecord& record);

  // Alive: waiting out its delay, playing or paused.
  bool IsActive() const;
  // Alive and not paused.
  bool IsPlaying() const;
  // Seconds of one loop (a sequence's: its whole timeline); 0 once over.
  float Duration() const;

  void Pause();
  void Play();
  // Ends the tween now. With `complete`, it first jumps to its end value and runs its
  // completion callback; without, it stops where it stands.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  bool operator==(const TweenHandleBase& other) const = default;

 protected:
  TweenRecord* Record() const;
  static TweenRecord* RecordOf(const TweenHandleBase& handle) { return handle.Record(); }
  void ApplyEase(Ease ease);
  void ApplyEaseShape(Ease ease, float overshootOrAmplitude, float period);
  void ApplyDelay(float seconds);
  void ApplyLoops(int loops, LoopType type);
  void ApplyRealTime(bool realTime);
  void ApplyLink(Object* object);
  void ApplyOnStart(Callback fn);
  void ApplyOnStepComplete(Callback fn);
  void ApplyOnComplete(Callback fn);

  uint32_t _slot = 0;
  uint64_t _serial = 0;
};

// The fluent setters, returning the handle's own type so calls chain:
//   Tweens::Scale(t, 1.2f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
// Set timing (duration, delay, loops) before putting a tween into a sequence.
template <class Derived>
class TweenHandle : public TweenHandleBase {
 public:
  using TweenHandleBase::TweenHandleBase;

  Derived& SetEase(Ease ease) {
    ApplyEase(ease);
    return Self();
  }
  // Back: how far it overshoots (default 1.70158). Elastic: the swing's amplitude.
  Derived& SetEase(Ease ease, float overshootOrAmplitude) {
    ApplyEaseShape(ease, overshootOrAmplitude, 0.0f);
    return Self();
  }
  // Elastic with a period (a fraction of the tween, default 0.3).
  Derived& SetEase(Ease ease, float amplitude, float period) {
    ApplyEaseShape(ease, amplitude, period);
    return Self();
  }
  // Seconds to wait before starting; counts once, not per loop.
  Derived& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return Self();
  }
  // `loops` -1 loops for ever; 1 plays once.
  Derived& SetLoops(int loops, LoopType type = LoopType::Restart) {
    ApplyLoops(loops, type);
    return Self();
  }
  // True: run on real (unscaled) time, so it plays on while the game is paused.
  Derived& SetUpdate(bool realTime) {
    ApplyRealTime(realTime);
    return Self();
  }
  // Ties the tween's life to one more object (its own target always counts): when that
  // object is destroyed the tween is dropped before any of its callbacks could reach it.
  // Give a sequence whose callbacks use a behaviour that behaviour. Tweens::Kill(object)
  // ends linked tweens too.
  Derived& SetLink(Object* object) {
    ApplyLink(object);
    return Self();
  }
  Derived& OnStart(Callback fn) {
    ApplyOnStart(std::move(fn));
    return Self();
  }
  // After each loop (the last one included).
  Derived& OnStepComplete(Callback fn) {
    ApplyOnStepComplete(std::move(fn));
    return Self();
  }
  // When it has played to its end, or completes through Kill(true). Not when killed or
  // when its target is destroyed.
  Derived& OnComplete(Callback fn) {
    ApplyOnComplete(std::move(fn));
    return Self();
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
};

}  // namespace engine
