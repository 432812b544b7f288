/*
 * Turns an element about one axis, one step per cycle. OnRunStarted fixes the target angles for
 * the run, and each AppendCycle tweens to that same target from the rotation it reads.
 */
#include "game/animators/UIRectTransformFullRotationAnimator.h"

#include "game/animators/Rotation360.h"
#include "platform/tween/Tweens.h"

namespace game {

void UIRectTransformFullRotationAnimator::DeclareFields(engine::Fields<UIRectTransformFullRotationAnimator>& fields) {
  HF_FIELD(_rotateDirectionType);
  HF_FIELD(_rotateAxisType);
  fields.Inherit<TweenAnimator>();
}

void UIRectTransformFullRotationAnimator::OnRunStarted() {
  const float turn = _rotateDirectionType == RotateDirectionType::Forwards ? -360.0f : 360.0f;
  // Cleared first because the axis may differ from the last run's: going from Z to X would
  // otherwise leave a turn on both.
  _turnTarget = {};
  switch (_rotateAxisType) {
    case RotateAxisType::X:
      _turnTarget.x = turn;
      break;
    case RotateAxisType::Y:
      _turnTarget.y = turn;
      break;
    case RotateAxisType::Z:
      _turnTarget.z = turn;
      break;
  }
}

// Raw mode matters, since 0 and 360 are the same rotation and the shortest way between them is no
// move. From 90 degrees, the way to -360 is 450 degrees.
float UIRectTransformFullRotationAnimator::AppendCycle(engine::Sequence& cycle) {
  engine::RectTransform* rect = Element();
  // Starts from the rotation read as 0..360, so the turn that ended on -360 begins anew at 0.
  cycle.Append(engine::Tweens::ToAngle<engine::Vector3>(
                   rect, [rect] { return Rotation360(*rect); }, [rect](engine::Vector3 e) { rect->SetEulerAngles(e); },
                   _turnTarget, Duration(), engine::RotateMode::Raw)
                   .SetEase(GetEase()));
  // One step and the rest, as there is no way back to count.
  return Duration() + NextAnimationDelay();
}

}  // namespace game
