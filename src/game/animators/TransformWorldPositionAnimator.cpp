#include "game/animators/TransformWorldPositionAnimator.h"

#include <string>

#include "game/debug/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

void TransformWorldPositionAnimator::DeclareFields(engine::Fields<TransformWorldPositionAnimator>& fields) {
  fields
      .Add("_transformWorldPositionAnimatorDataArray",
           &TransformWorldPositionAnimator::_transformWorldPositionAnimatorDataArray)
      .Required();
  fields.Inherit<AnimatorLifeCycle>();
}

void TransformWorldPositionAnimator::Awake() {
  _transform = GetTransform();
  if (_transformWorldPositionAnimatorDataArray.empty()) ReportMissing("at least one waypoint");
  for (size_t i = 0; i < _transformWorldPositionAnimatorDataArray.size(); ++i)
    if (!_transformWorldPositionAnimatorDataArray[i].Position)
      Debug::LogError(std::string(DesignerTypeName) + " on '" + GetGameObject()->Name() + "': waypoint " +
                      std::to_string(i) + " has no position object; that move is left out");
}

void TransformWorldPositionAnimator::RemapReferences(const engine::ReferenceMap& map) {
  for (Waypoint& waypoint : _transformWorldPositionAnimatorDataArray) map.Remap(waypoint.Position);
}

bool TransformWorldPositionAnimator::HasElement() const {
  return _transform && !_transformWorldPositionAnimatorDataArray.empty();
}

float TransformWorldPositionAnimator::AppendCycle(engine::Sequence& pass) {
  engine::Transform* transform = _transform.Get();
  float length = 0.0f;
  for (const Waypoint& waypoint : _transformWorldPositionAnimatorDataArray) {
    pass.AppendInterval(waypoint.DelayUntilStart);
    if (const engine::Transform* target = waypoint.Position.Get())
      pass.Append(
          engine::Tweens::Move(transform, target->LocalPosition(), waypoint.Duration).SetEase(waypoint.EaseType));
    else
      pass.AppendInterval(waypoint.Duration);
    length += waypoint.DelayUntilStart + waypoint.Duration;
  }
  return length;
}

void TransformWorldPositionAnimator::AppendRestore(engine::Sequence& restore) {
  if (_transformWorldPositionAnimatorDataArray.empty()) return;
  const Waypoint& first = _transformWorldPositionAnimatorDataArray.front();
  if (const engine::Transform* target = first.Position.Get())
    restore.Append(engine::Tweens::Move(_transform.Get(), target->LocalPosition(), 0.0f).SetEase(first.EaseType));
}

}  // namespace game
