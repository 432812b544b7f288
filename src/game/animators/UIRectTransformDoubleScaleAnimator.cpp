/*
 * Beats an element's scale twice per cycle, coming back to its source scale after each beat. Awake
 * captures that scale once, and both the cycle and the restore return to it, so it has to be read
 * before the first cycle changes the element. A scale given to the element later is overwritten by
 * the next return step.
 */
#include "game/animators/UIRectTransformDoubleScaleAnimator.h"

#include "platform/tween/Tweens.h"

namespace game {

void UIRectTransformDoubleScaleAnimator::DeclareFields(engine::Fields<UIRectTransformDoubleScaleAnimator>& fields) {
  HF_FIELD(_animationFirstScale);
  HF_FIELD(_animationSecondScale);
  HF_FIELD(_ease);
  HF_FIELD(_startDelay).Min(0);
  HF_FIELD(_firstScaleDuration).Min(0);
  HF_FIELD(_secondScaleDuration).Min(0);
  HF_FIELD(_nextAnimationDelay).Min(0);
  fields.Inherit<AnimatorLifeCycle>();
}

void UIRectTransformDoubleScaleAnimator::Awake() {
  engine::RectTransform* rect = RequireOwnRectTransform();
  _rectTransform = rect;
  if (rect) _sourceScale = rect->LocalScale();
}

float UIRectTransformDoubleScaleAnimator::AppendCycle(engine::Sequence& cycle) {
  engine::RectTransform* rect = _rectTransform.Get();
  cycle.Append(engine::Tweens::Scale(rect, _animationFirstScale, _firstScaleDuration))
      .Append(engine::Tweens::Scale(rect, _sourceScale, _firstScaleDuration))
      .Append(engine::Tweens::Scale(rect, _animationSecondScale, _secondScaleDuration))
      .Append(engine::Tweens::Scale(rect, _sourceScale, _secondScaleDuration))
      .SetEase(_ease);
  // With the defaults this is 0.4 + 0.4 + 0.05 + 0.8 = 1.65 s; the four steps fill only the first
  // 0.8 s.
  return 2.0f * _firstScaleDuration + 2.0f * _secondScaleDuration + kSettleSeconds + _nextAnimationDelay;
}

void UIRectTransformDoubleScaleAnimator::AppendRestore(engine::Sequence& restore) {
  // A step of zero length puts the scale back at once.
  restore.Append(engine::Tweens::Scale(_rectTransform.Get(), _sourceScale, 0.0f)).SetEase(_ease);
}

}  // namespace game
