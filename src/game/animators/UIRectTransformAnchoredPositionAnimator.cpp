#include "game/animators/UIRectTransformAnchoredPositionAnimator.h"

#include <string>

#include "game/debug/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/ui/Image.h"

namespace game {

void UIRectTransformAnchoredPositionAnimator::DeclareFields(
    engine::Fields<UIRectTransformAnchoredPositionAnimator>& fields) {
  fields
      .Add("_uiRectTransformAnchoredPositionAnimatorDataArray",
           &UIRectTransformAnchoredPositionAnimator::_uiRectTransformAnchoredPositionAnimatorDataArray)
      .Required();
  fields.Inherit<AnimatorLifeCycle>();
}

void UIRectTransformAnchoredPositionAnimator::Awake() {
  _rectTransform = RequireOwnRectTransform();
  if (_uiRectTransformAnchoredPositionAnimatorDataArray.empty()) ReportMissing("at least one waypoint");
  const std::string owner = std::string(DesignerTypeName) + " on '" + GetGameObject()->Name() + "': waypoint ";
  for (size_t i = 0; i < _uiRectTransformAnchoredPositionAnimatorDataArray.size(); ++i) {
    const Waypoint& waypoint = _uiRectTransformAnchoredPositionAnimatorDataArray[i];
    if (!waypoint.Position)
      Debug::LogError(owner + std::to_string(i) + " has no position element; that move is left out");
    if (waypoint.ChangeImageOnStart && !waypoint.Image)
      Debug::LogError(owner + std::to_string(i) + " changes an image but names none; no image changes there");
  }
}

void UIRectTransformAnchoredPositionAnimator::RemapReferences(const engine::ReferenceMap& map) {
  for (Waypoint& waypoint : _uiRectTransformAnchoredPositionAnimatorDataArray) {
    map.Remap(waypoint.Position);
    map.Remap(waypoint.Image);
  }
}

bool UIRectTransformAnchoredPositionAnimator::HasElement() const {
  return _rectTransform && !_uiRectTransformAnchoredPositionAnimatorDataArray.empty();
}

float UIRectTransformAnchoredPositionAnimator::AppendCycle(engine::Sequence& pass) {
  engine::RectTransform* rect = _rectTransform.Get();
  float length = 0.0f;
  for (size_t i = 0; i < _uiRectTransformAnchoredPositionAnimatorDataArray.size(); ++i) {
    const Waypoint& waypoint = _uiRectTransformAnchoredPositionAnimatorDataArray[i];
    pass.AppendInterval(waypoint.DelayUntilStart);
    // A callback rather than a step on some property, so the swap touches nothing else;
    // it names the waypoint rather than copying its look, which keeps passes off the heap.
    if (waypoint.ChangeImageOnStart) pass.AppendCallback([this, i] { ChangeImageOf(i); });
    if (const engine::RectTransform* target = waypoint.Position.Get())
      pass.Append(
          engine::Tweens::AnchorMove(rect, target->AnchoredPosition(), waypoint.Duration).SetEase(waypoint.EaseType));
    else
      pass.AppendInterval(waypoint.Duration);
    length += waypoint.DelayUntilStart + waypoint.Duration;
  }
  return length;
}

void UIRectTransformAnchoredPositionAnimator::AppendRestore(engine::Sequence& restore) {
  if (_uiRectTransformAnchoredPositionAnimatorDataArray.empty()) return;
  const Waypoint& first = _uiRectTransformAnchoredPositionAnimatorDataArray.front();
  if (const engine::RectTransform* target = first.Position.Get())
    restore.Append(
        engine::Tweens::AnchorMove(_rectTransform.Get(), target->AnchoredPosition(), 0.0f).SetEase(first.EaseType));
}

void UIRectTransformAnchoredPositionAnimator::ChangeImageOf(size_t waypointIndex) const {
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
