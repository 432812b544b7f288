#pragma once

#include <string_view>
#include <type_traits>

#include "game/animators/ElementKind.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Sequence.h"

namespace engine {
class RectTransform;
}

namespace game {

// What every small animator of the game shares: it plays its cycle (one tween sequence)
// once, or over and over while Repeat() holds, after an optional start delay, and puts
// its element back when stopped.
//
//   StartAnimation()  ignored while animating; otherwise runs the routine below
//   routine           wait the start delay; then one cycle and its wait when Repeat() is
//                     off, or cycles and waits for as long as it is on; then stop.
//                     Repeat() is read at each of these decisions, so clearing it ends
//                     a loop after the current wait.
//   StopAnimation()   nothing before the first start; otherwise ends the routine and
//                     the cycle and puts the element's source value back
//
// With AnimateOnPause() every wait and tween runs on real time, so the animation plays
// on while the game is paused; otherwise all of it runs on game time and freezes with it.
//
// Deactivating the object ends the routine (the engine stops the routines of inactive
// objects) without putting anything back and without clearing Animating(), so the
// animator ignores StartAnimation() until StopAnimation() has been called; screens
// that hide an animated element stop its animator, and the play button's enable hook
// does exactly that.
class AnimatorLifeCycle : public engine::Behaviour {
 public:
  static void DeclareFields(engine::Fields<AnimatorLifeCycle>& fields);

  void Start() override;

  void StartAnimation();
  void StopAnimation();

  bool Animating() const { return _animating; }
  bool Repeat() const { return _repeat; }
  bool AnimateOnStart() const { return _animateOnStart; }
  bool AnimateOnPause() const { return _animateOnPause; }
  // The sequence of the current cycle, or of the last restore.
  const engine::Sequence& AnimationSequence() const { return _animationSequence; }

 protected:
  AnimatorLifeCycle() = default;
  // A copy takes the designer's values only: it is not animating, whatever the original does.
  AnimatorLifeCycle(const AnimatorLifeCycle& other);

  // The class name, for log lines.
  virtual std::string_view AnimatorName() const = 0;
  // Whether the animator has what it animates; one without it never starts.
  virtual bool HasElement() const = 0;
  virtual float StartDelay() const { return 0.0f; }
  // Once per run, after the start delay, before the first cycle.
  virtual void OnRunStarted() {}
  // Fills the fresh sequence of one cycle; returns the cycle's length, the wait before
  // the next cycle begins.
  virtual float AppendCycle(engine::Sequence& cycle) = 0;
  // Fills the sequence that puts the element back as it was before the animation.
  virtual void AppendRestore(engine::Sequence& restore) = 0;

  // A fresh sequence on real time exactly when AnimateOnPause() holds, dying with this
  // animator.
  engine::Sequence NewSequence();
  // The own UI rectangle, or null with a log line naming the animator.
  engine::RectTransform* RequireOwnRectTransform() const;
  // What the animator animates on its own object: the UI rectangle (Element:
  // engine::RectTransform), the transform (engine::Transform) or a component of that type;
  // null after a log line when there is none.
  template <class Element>
  Element* FindOwn() const {
    if constexpr (std::is_same_v<Element, engine::RectTransform>) {
      return RequireOwnRectTransform();
    } else if constexpr (std::is_same_v<Element, engine::Transform>) {
      return GetTransform();
    } else {
      Element* found = GetComponent<Element>();
      if (!found) ReportMissing(ElementKind<Element>);
      return found;
    }
  }
  // Logs that the animator lacks its element and will not animate.
  void ReportMissing(const char* what) const;

 private:
  engine::Routine AnimationRoutine();
  // Kills the current sequence and starts the next cycle; returns its length.
  float PlayCycle();

  bool _repeat = true;
  bool _animateOnStart = false;
  bool _animateOnPause = false;
  bool _animating = false;
  // Set at each start and kept after a stop: an animator that never started has none.
  engine::RoutineHandle _animationCoroutine;
  engine::Sequence _animationSequence;
};

}  // namespace game
