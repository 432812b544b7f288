/*
 * Plays a button's press ripple with a single circle image that is reused for each press. Awake
 * finds the button and the circle's rectangle, Start hides the circle, and an accepted press moves
 * it to the finger and launches two tweens of equal length. The references are tested again on
 * use, so a missing part means no ripple.
 */
#include "game/animators/UIButtonAndroidNativeAnimation.h"

#include <string>

#include "game/debug/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/Tweens.h"

namespace game {

void UIButtonAndroidNativeAnimation::DeclareFields(engine::Fields<UIButtonAndroidNativeAnimation>& fields) {
  HF_FIELD(_pressedColor);
  HF_FIELD(_circleImage).Required();
  HF_FIELD(_animationDuration).Min(0);
}

void UIButtonAndroidNativeAnimation::Awake() {
  _button = GetComponent<engine::Button>();
  engine::Image* circle = _circleImage.Get();
  _circleRectTransform = circle ? circle->GetRectTransform() : nullptr;
  const std::string owner = std::string(DesignerTypeName) + " on '" + GetGameObject()->Name() + "' needs ";
  if (!_button) Debug::LogError(owner + "a button on its object; it shows no ripple");
  if (!_circleRectTransform) Debug::LogError(owner + "a circle image on an interface element; it shows no ripple");
}

void UIButtonAndroidNativeAnimation::Start() {
  engine::RectTransform* circle = _circleRectTransform.Get();
  // A missing button does not stop the hiding: the circle stays out of sight even when no press
  // can play it.
  if (!circle || !_circleImage) return;
  // Hidden until the first press: nothing in size, in the pressed colour.
  circle->SetAnchoredPosition({0.0f, 0.0f});
  circle->SetLocalScale(engine::Vector3::Zero());
  _circleImage->SetColor(_pressedColor);
}

void UIButtonAndroidNativeAnimation::OnPointerDown(engine::PointerEventData& eventData) {
  engine::Button* button = _button.Get();
  engine::RectTransform* circle = _circleRectTransform.Get();
  engine::Image* image = _circleImage.Get();
  if (!button || !circle || !image || !button->Interactable()) return;
  engine::Vector2 point;
  engine::RectTransform* buttonRect = button->GetRectTransform();
  // The conversion comes before the circle is touched, so a press that cannot be placed in the
  // button's rectangle changes nothing.
  if (!buttonRect || !buttonRect->ScreenPointToLocalPoint(eventData.position, point)) return;

  // The circle jumps under the finger; each tween starts from nothing and full opacity, so
  // a ripple still playing from an earlier press cannot lend it its size.
  circle->SetAnchoredPosition(point);
  // Both tweens share one length, so the circle reaches scale 1 just as its opacity reaches 0 and
  // needs no clean-up step to hide it.
  engine::Tweens::Scale(circle, 1.0f, _animationDuration).From(engine::Vector3::Zero()).SetUpdate(true);
  engine::Tweens::Fade(image, 0.0f, _animationDuration).From(1.0f).SetUpdate(true);
}

void UIButtonAndroidNativeAnimation::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(_circleImage);
  // The references cached by Awake are remapped along with the designer's, so the three stay
  // consistent.
  map.Remap(_circleRectTransform);
  map.Remap(_button);
}

}  // namespace game
