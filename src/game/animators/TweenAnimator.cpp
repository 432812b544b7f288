#include "game/animators/TweenAnimator.h"

namespace game {

void TweenAnimator::DeclareFields(engine::Fields<TweenAnimator>& fields) {
  fields.Add("_ease", &TweenAnimator::_ease);
  fields.Add("_startDelay", &TweenAnimator::_startDelay).Min(0);
  fields.Add("_duration", &TweenAnimator::_duration).Min(0);
  fields.Add("_nextAnimationDelay", &TweenAnimator::_nextAnimationDelay).Min(0);
  fields.Inherit<AnimatorLifeCycle>();
}

}  // namespace game
