#include "game/animators/ScalePulseAnimator.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

void ScalePulseAnimator::DeclareFields(engine::Fields<ScalePulseAnimator>& fields) {
  HF_FIELD(_animationScale);
  fields.Inherit<TweenAnimator>();
}

void ScalePulseAnimator::Awake() {
  engine::Transform* own = _needsRectTransform ? RequireOwnRectTransform() : GetTransform();
  _transform = own;
  if (own) _sourceScale = own->LocalScale();
}

float ScalePulseAnimator::AppendCycle(engine::Sequence& cycle) {
  engine::Transform* transform = _transform.Get();
  const engine::Vector3 grown{_animationScale.x, _animationScale.y, _sourceScale.z};
  cycle.Append(engine::Tweens::Scale(transform, grown, Duration()).SetEase(GetEase()))
      .Append(engine::Tweens::Scale(transform, _sourceScale, Duration()).SetEase(GetEase()));
  return ThereAndBackLength();
}

void ScalePulseAnimator::AppendRestore(engine::Sequence& restore) {
  restore.Append(engine::Tweens::Scale(_transform.Get(), _sourceScale, 0.0f).SetEase(GetEase()));
}

}  // namespace game
