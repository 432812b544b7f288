/*
 * Swings an element to a set rotation and back, then rests. Awake captures the source rotation
 * once, and both the second step of a cycle and the restore return to it.
 */
#include "game/animators/UIRectTransformRotationAnimator.h"

#include "game/animators/Rotation360.h"
#include "platform/tween/Tweens.h"

namespace game {

void UIRectTransformRotationAnimator::DeclareFields(engine::Fields<UIRectTransformRotationAnimator>& fields) {
  HF_FIELD(_animationRotation);
  fields.Inherit<TweenAnimator>();
}

void UIRectTransformRotationAnimator::Awake() {
  engine::RectTransform* rect = RequireOwnRectTransform();
  _rectTransform = rect;
  if (rect) _sourceRotation = Rotation360(*rect);
}

float UIRectTransformRotationAnimator::AppendCycle(engine::Sequence& cycle) {
  engine::RectTransform* rect = _rectTransform.Get();
  // Shortest takes the nearer way round: from 350 to 10 degrees the element turns 20 degrees, not
  // 340.
  cycle
      .Append(
          engine::Tweens::Rotate(rect, _animationRotation, Duration(), engine::RotateMode::Shortest).SetEase(GetEase()))
      .Append(
          engine::Tweens::Rotate(rect, _sourceRotation, Duration(), engine::RotateMode::Shortest).SetEase(GetEase()));
  // Steps of 0.4 s and a rest of 1 s give 1.8 s.
  return ThereAndBackLength();
}

void UIRectTransformRotationAnimator::AppendRestore(engine::Sequence& restore) {
  restore.Append(engine::Tweens::Rotate(_rectTransform.Get(), _sourceRotation, 0.0f).SetEase(GetEase()));
}

}  // namespace game
