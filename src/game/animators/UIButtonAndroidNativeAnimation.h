#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace game {

// The press ripple of a button: where the finger goes down, a circle appears, grows to
// its full size and fades out over AnimationDuration() (0.5 s by default). It plays on
// real time, so it shows on the pause screen too. A press while a ripple still plays
// starts a new one over it; a button that is not interactable shows none.
//
// The circle is an image of the designer's (usually a child of the button, clipped by a
// mask on it) whose anchored position the press sets to the finger's place in the
// button's rectangle; it is tinted PressedColor().
class UIButtonAndroidNativeAnimation : public engine::Cloneable<UIButtonAndroidNativeAnimation, engine::Behaviour>,
                                       public engine::PointerDownHandler {
 public:
  HF_DESIGNER_FIELDS(UIButtonAndroidNativeAnimation);

  void Awake() override;
  void Start() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void RemapReferences(const engine::ReferenceMap& map) override;

  const engine::Color& PressedColor() const { return _pressedColor; }
  engine::Image* CircleImage() const { return _circleImage.Get(); }
  float AnimationDuration() const { return _animationDuration; }

 private:
  engine::Color _pressedColor = engine::Color::White();
  engine::Ref<engine::Image> _circleImage;
  engine::Ref<engine::RectTransform> _circleRectTransform;
  engine::Ref<engine::Button> _button;
  float _animationDuration = 0.5f;
};

}  // namespace game
