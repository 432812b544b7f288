#include "game/animators/AnimatorLifeCycle.h"

#include <string>

#include "game/debug/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

void AnimatorLifeCycle::DeclareFields(engine::Fields<AnimatorLifeCycle>& fields) {
  HF_FIELD(_repeat);
  HF_FIELD(_animateOnStart);
  HF_FIELD(_animateOnPause);
}

AnimatorLifeCycle::AnimatorLifeCycle(const AnimatorLifeCycle& other)
    : Behaviour(other),
      _repeat(other._repeat),
      _animateOnStart(other._animateOnStart),
      _animateOnPause(other._animateOnPause) {}

void AnimatorLifeCycle::Start() {
  if (_animateOnStart) StartAnimation();
}

void AnimatorLifeCycle::StartAnimation() {
  if (_animating || !HasElement()) return;
  // Set before the routine runs: with no start delay it plays its first cycle at once.
  _animating = true;
  const engine::RoutineHandle started = StartCoroutine(AnimationRoutine());
  if (!started) {
    // Refused because the object is inactive (the engine logged it): nothing plays.
    _animating = false;
    return;
  }
  _animationCoroutine = started;
}

void AnimatorLifeCycle::StopAnimation() {
  if (!_animationCoroutine) return;
  engine::RoutineHandle running = _animationCoroutine;  // the kept handle marks "started once"
  StopCoroutine(running);
  _animating = false;
  _animationSequence.Kill();
  _animationSequence = NewSequence();
  AppendRestore(_animationSequence);
  // A restore of no length lands at once rather than on the next tween pass, so a start
  // in the same frame (the play button's enable hook) begins from the source value.
  if (_animationSequence.Duration() <= 0.0f) _animationSequence.Complete();
}

engine::Routine AnimatorLifeCycle::AnimationRoutine() {
  const float startDelay = StartDelay();
  if (startDelay > 0.0f) {
    if (_animateOnPause)
      co_await engine::WaitForSecondsRealtime{startDelay};
    else
      co_await engine::WaitForSeconds{startDelay};
  }
  OnRunStarted();
  // One cycle when Repeat() is off, and on for as long as it is on: it is read after
  // every wait, so clearing it lets the current cycle finish and ends the loop.
  for (bool first = true; first || _repeat; first = false) {
    const float cycleLength = PlayCycle();
    if (_animateOnPause)
      co_await engine::WaitForSecondsRealtime{cycleLength};
    else
      co_await engine::WaitForSeconds{cycleLength};
  }
  StopAnimation();
}

float AnimatorLifeCycle::PlayCycle() {
  _animationSequence.Kill();
  _animationSequence = NewSequence();
  return AppendCycle(_animationSequence);
}

engine::Sequence AnimatorLifeCycle::NewSequence() {
  return engine::Tweens::NewSequence().SetUpdate(_animateOnPause).SetLink(this);
}

engine::RectTransform* AnimatorLifeCycle::RequireOwnRectTransform() const {
  auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
  if (!rect) ReportMissing("a UI rectangle");
  return rect;
}

void AnimatorLifeCycle::ReportMissing(const char* what) const {
  Debug::LogError(std::string(AnimatorName()) + " on '" + GetGameObject()->Name() + "' needs " + what +
                  " on its object; it will not animate");
}

}  // namespace game
