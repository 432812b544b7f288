#include "game/animators/PunchScaleAnimator.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

void PunchScaleAnimator::DeclareFields(engine::Fields<PunchScaleAnimator>& fields) {
  HF_FIELD(_animationPunchScale);
  HF_FIELD(_animationVibrato).Min(0);
  HF_FIELD(_animationElasticity).Range(0, 1);
  fields.Inherit<TweenAnimator>();
}

void PunchScaleAnimator::Awake() {
  engine::Transform* own = _needsRectTransform ? RequireOwnRectTransform() : GetTransform();
  _transform = own;
  if (own) _sourceScale = own->LocalScale();
}

float PunchScaleAnimator::AppendCycle(engine::Sequence& cycle) {
  cycle.Append(engine::Tweens::PunchScale(_transform.Get(), _animationPunchScale, Duration(), _animationVibrato,
                                          _animationElasticity)
                   .SetEase(GetEase()));
  return Duration() + kSettleSeconds + NextAnimationDelay();
}

void PunchScaleAnimator::AppendRestore(engine::Sequence& restore) {
  restore.Append(engine::Tweens::Scale(_transform.Get(), _sourceScale, 0.0f).SetEase(GetEase()));
}

}  // namespace game
