/*
 * Restarts the button's animation on enable, when _animateOnEnable is set.
 */
#include "animators/UIButtonSpecialPlayGameAnimation.h"

namespace game {

void UIButtonSpecialPlayGameAnimation::OnEnable() {
  if (!_animateOnEnable) return;
  StopAnimation();
  StartAnimation();
}

}  // namespace game
