/*
 * Supplies the waypoint walk with its scene-object side: the designer fields, the remapping of
 * waypoint references and the tween for one move.
 */
#include "game/animators/TransformWorldPositionAnimator.h"

#include "platform/tween/Tweens.h"

namespace game {

void TransformWorldPositionAnimator::DeclareFields(engine::Fields<TransformWorldPositionAnimator>& fields) {
  HF_FIELD(_transformWorldPositionAnimatorDataArray).Required();
  fields.Inherit<AnimatorLifeCycle>();
}

void TransformWorldPositionAnimator::RemapReferences(const engine::ReferenceMap& map) {
  for (Waypoint& waypoint : _transformWorldPositionAnimatorDataArray) map.Remap(waypoint.Position);
}

engine::Tween TransformWorldPositionAnimator::MoveTo(engine::Transform* transform, const engine::Transform& target,
                                                     float seconds) {
  // Under an unrotated, unscaled parent at x = 5, a waypoint at local x = 2 sends the object to
  // world x = 2, not 7.
  return engine::Tweens::Move(transform, target.LocalPosition(), seconds);
}

}  // namespace game
