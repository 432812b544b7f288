#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Ease.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// Moves or scales a screen's content in and out with short tweens on real time (so
// screens animate while the game is paused), parks screens off the visible area, and
// brings the shared UI background behind its screen or puts it away. Screens are never
// deactivated: hidden means 1000 canvas units below the centre, or shrunk to nothing.
//
// The animator sits on the screen's object; the screen's first child is its content,
// anchored so that anchored position (0, 0) is the centre of the canvas.
class UIAnimator : public engine::Cloneable<UIAnimator, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(UIAnimator);

  enum class DisplayAnimationType {
    TopToCenter,
    RightToCenter,
    BottomToCenter,
    LeftToCenter,
    ScaleSmallToNormalAtCenter,
    ScaleBigToNormalAtCenter,
  };
  HF_DESCRIBE_NESTED_ENUM(DisplayAnimationType, TopToCenter, RightToCenter, BottomToCenter, LeftToCenter,
                          ScaleSmallToNormalAtCenter, ScaleBigToNormalAtCenter)

  enum class HideAnimationType {
    CenterToTop,
    CenterToRight,
    CenterToBottom,
    CenterToLeft,
    ScaleNormalToSmallAtCenter,
    ScaleNormalToBigAtCenter,
  };
  HF_DESCRIBE_NESTED_ENUM(HideAnimationType, CenterToTop, CenterToRight, CenterToBottom, CenterToLeft,
                          ScaleNormalToSmallAtCenter, ScaleNormalToBigAtCenter)

  // Canvas units between the centre and a parked or sliding screen.
  static constexpr float OffScreenDistance = 1000.0f;

  void Awake() override;

  void DisplayAnimation();
  void HideAnimation();
  // The background behind this screen, pressable, at the centre; at once.
  void DisplayBackgroundAnimation();
  // The background parked below the centre under whichever screen holds it, not
  // pressable; at once.
  void HideBackgroundAnimation();
  // The content at the centre at once.
  void DisplayUI();
  // The content parked below the centre at once (its depth and scale unchanged).
  void HideUI();
  // Parks every screen, then shows this one; the stack is not touched.
  void DisplayUIAndHideOthers();

  DisplayAnimationType DisplayAnimationKind() const { return _displayAnimation; }
  void SetDisplayAnimation(DisplayAnimationType type) { _displayAnimation = type; }
  HideAnimationType HideAnimationKind() const { return _hideAnimation; }
  void SetHideAnimation(HideAnimationType type) { _hideAnimation = type; }
  void SetEases(engine::Ease displayEase, engine::Ease hideEase);
  void SetDurations(float displayDuration, float hideDuration);
  float DisplayDuration() const { return _displayDuration; }
  float HideDuration() const { return _hideDuration; }
  engine::RectTransform* Content() const { return _uiRectTransform.Get(); }

 private:
  // The screen's content: its first child that is not the UI background (the
  // background, once brought behind the screen, stands before the content).
  void TakeContent();
  // Ends the content's running screen tweens, so a quick second tap never leaves a
  // screen hidden by the end of an earlier animation.
  void StopContentTweens() const;

  DisplayAnimationType _displayAnimation = DisplayAnimationType::ScaleSmallToNormalAtCenter;
  HideAnimationType _hideAnimation = HideAnimationType::ScaleNormalToSmallAtCenter;
  engine::Ref<engine::RectTransform> _backgroundRectTransform;
  engine::Ref<engine::RectTransform> _uiRectTransform;
  engine::Ref<engine::Button> _backgroundButton;
  engine::Ease _displayEase = engine::Ease::OutBack;
  engine::Ease _hideEase = engine::Ease::OutBack;
  float _displayDuration = 0.14f;
  float _hideDuration = 0.09f;
};

}  // namespace game
