/*
 * Plays a resize of a rect as a tween cycle: to the designer's size, then back to the size read in
 * Awake. That stored size is also where the restore ends, so Awake has to run before either is
 * built.
 */
#include "game/animators/UIRectTransformSizeDeltaAnimator.h"

#include "platform/tween/GraphicTweens.h"

namespace game {

void UIRectTransformSizeDeltaAnimator::DeclareFields(engine::Fields<UIRectTransformSizeDeltaAnimator>& fields) {
  HF_FIELD(_animationSizeDelta);
  fields.Inherit<TweenAnimator>();
}

void UIRectTransformSizeDeltaAnimator::Awake() {
  engine::RectTransform* rect = RequireOwnRectTransform();
  _rectTransform = rect;
  if (rect) _sourceSizeDelta = rect->SizeDelta();
}

float UIRectTransformSizeDeltaAnimator::AppendCycle(engine::Sequence& cycle) {
  engine::RectTransform* rect = _rectTransform.Get();
  cycle.Append(engine::Tweens::Size(rect, _animationSizeDelta, Duration()).SetEase(GetEase()))
      .Append(engine::Tweens::Size(rect, _sourceSizeDelta, Duration()).SetEase(GetEase()));
  return ThereAndBackLength();
}

// Zero duration puts the size back at once, whatever point the cycle had reached.
void UIRectTransformSizeDeltaAnimator::AppendRestore(engine::Sequence& restore) {
  restore.Append(engine::Tweens::Size(_rectTransform.Get(), _sourceSizeDelta, 0.0f).SetEase(GetEase()));
}

}  // namespace game
