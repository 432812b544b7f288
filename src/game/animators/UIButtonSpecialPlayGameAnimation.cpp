#include "game/animators/UIButtonSpecialPlayGameAnimation.h"

namespace game {

void UIButtonSpecialPlayGameAnimation::DeclareFields(engine::Fields<UIButtonSpecialPlayGameAnimation>& fields) {
  // In the order designers know: the pulse's own values, then when it plays.
  fields.Inherit<ScalePulseAnimator<engine::RectTransform>>();
  HF_FIELD(_animateOnEnable);
}

void UIButtonSpecialPlayGameAnimation::OnEnable() {
  if (!_animateOnEnable) return;
  StopAnimation();
  StartAnimation();
}

}  // namespace game
