/*
 * Gives the waypoint walk its interface side: a move of the anchored position and an optional
 * image swap as a move begins. AppendWaypointStart queues a callback that holds only an index,
 * ChangeImageOf looks that waypoint up when the callback fires, and AnimationOnComplete applies
 * the look. The sprite and colour are therefore those in the list at that moment, not those it
 * held when the pass was built.
 */
#include "game/animators/UIRectTransformAnchoredPositionAnimator.h"

#include "platform/tween/GraphicTweens.h"
#include "platform/ui/Image.h"

namespace game {

void UIRectTransformAnchoredPositionAnimator::DeclareFields(
    engine::Fields<UIRectTransformAnchoredPositionAnimator>& fields) {
  HF_FIELD(_uiRectTransformAnchoredPositionAnimatorDataArray).Required();
  fields.Inherit<AnimatorLifeCycle>();
}

// Image may stay empty while ChangeImageOnStart is off; only the flag without an image is logged.
void UIRectTransformAnchoredPositionAnimator::CheckWaypoint(size_t index, const Waypoint& waypoint) const {
  if (waypoint.ChangeImageOnStart && !waypoint.Image)
    LogWaypointProblem(index, "changes an image but names none; no image changes there");
}

void UIRectTransformAnchoredPositionAnimator::RemapReferences(const engine::ReferenceMap& map) {
  for (Waypoint& waypoint : _uiRectTransformAnchoredPositionAnimatorDataArray) {
    map.Remap(waypoint.Position);
    map.Remap(waypoint.Image);
  }
}

engine::Tween UIRectTransformAnchoredPositionAnimator::MoveTo(engine::RectTransform* rect,
                                                              const engine::RectTransform& target, float seconds) {
  return engine::Tweens::AnchorMove(rect, target.AnchoredPosition(), seconds);
}

// The flag is read while the pass is being built, so switching it on later adds no swap to a pass
// already under way.
void UIRectTransformAnchoredPositionAnimator::AppendWaypointStart(engine::Sequence& pass, size_t index) {
  // A callback rather than a step on some property, so the swap touches nothing else;
  // it names the waypoint rather than copying its look, which keeps passes off the heap.
  if (_uiRectTransformAnchoredPositionAnimatorDataArray[index].ChangeImageOnStart)
    pass.AppendCallback([this, index] { ChangeImageOf(index); });
}

void UIRectTransformAnchoredPositionAnimator::ChangeImageOf(size_t waypointIndex) const {
  // SetWaypoints may have shortened the list since the callback was queued: index 2 is skipped if
  // only 2 waypoints remain.
  if (waypointIndex >= _uiRectTransformAnchoredPositionAnimatorDataArray.size()) return;
  const Waypoint& waypoint = _uiRectTransformAnchoredPositionAnimatorDataArray[waypointIndex];
  AnimationOnComplete(waypoint.Image.Get(), waypoint.SpriteOnStart, waypoint.ColorOnStart);
}

void UIRectTransformAnchoredPositionAnimator::AnimationOnComplete(engine::Image* image, const engine::Sprite& sprite,
                                                                  const engine::Color& color) const {
  if (!image) return;  // reported when the animator was created
  image->SetSprite(sprite);
  image->SetColor(color);
}

}  // namespace game
