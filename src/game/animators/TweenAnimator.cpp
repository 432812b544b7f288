/*
 * Declares the shared ease and timing fields, each time with a minimum of zero.
 */
#include "game/animators/TweenAnimator.h"

namespace game {

void TweenAnimator::DeclareFields(engine::Fields<TweenAnimator>& fields) {
  HF_FIELD(_ease);
  HF_FIELD(_startDelay).Min(0);
  HF_FIELD(_duration).Min(0);
  HF_FIELD(_nextAnimationDelay).Min(0);
  fields.Inherit<AnimatorLifeCycle>();
}

}  // namespace game
