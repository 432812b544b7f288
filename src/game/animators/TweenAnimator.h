#pragma once

#include "game/animators/AnimatorLifeCycle.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Ease.h"

namespace game {

// An animator whose cycle is shaped by one ease, one step length and a rest after it:
// most members of the family. Defaults: OutSine, no start delay, 0.4 s steps, 1 s rest.
class TweenAnimator : public AnimatorLifeCycle {
 public:
  static void DeclareFields(engine::Fields<TweenAnimator>& fields);

  engine::Ease GetEase() const { return _ease; }
  void SetEase(engine::Ease ease) { _ease = ease; }
  float GetStartDelay() const { return _startDelay; }
  float Duration() const { return _duration; }
  float NextAnimationDelay() const { return _nextAnimationDelay; }

 protected:
  TweenAnimator() = default;
  TweenAnimator(engine::Ease ease, float duration, float nextAnimationDelay)
      : _ease(ease), _duration(duration), _nextAnimationDelay(nextAnimationDelay) {}

  float StartDelay() const override { return _startDelay; }
  // There and back, one step each, then the rest: the length of most cycles.
  float ThereAndBackLength() const { return 2.0f * _duration + _nextAnimationDelay; }

 private:
  engine::Ease _ease = engine::Ease::OutSine;
  float _startDelay = 0.0f;
  float _duration = 0.4f;
  float _nextAnimationDelay = 1.0f;
};

}  // namespace game
