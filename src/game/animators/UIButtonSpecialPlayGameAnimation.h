#pragma once

#include "game/animators/ScalePulseAnimator.h"
#include "platform/core/Component.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace game {

// The play button's pulse: the scale pulse of the UI rectangle scale animator (1.04 x
// 1.04 and back in 0.8 s, a 1 s rest) and, with AnimateOnEnable(), a fresh pulse each
// time the button is shown again: the enable hook stops the animator, which puts the
// source scale back, and starts it anew from its start delay. On first activation the
// enable hook runs before the start hook, so with both flags set the pulse starts once.
class UIButtonSpecialPlayGameAnimation
    : public engine::Cloneable<UIButtonSpecialPlayGameAnimation, ScalePulseAnimator<engine::RectTransform>> {
 public:
  HF_DESIGNER_FIELDS(UIButtonSpecialPlayGameAnimation);

  void OnEnable() override;

  bool AnimateOnEnable() const { return _animateOnEnable; }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }

 private:
  bool _animateOnEnable = false;
};

}  // namespace game
