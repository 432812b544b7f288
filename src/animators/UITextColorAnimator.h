#pragma once

#include "animators/GraphicColorAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

// Tints the label on its object to AnimationColor() (red by default) and back.
class UITextColorAnimator : public engine::Cloneable<UITextColorAnimator, GraphicColorAnimator> {
 protected:
  const char* AnimatorName() const override { return "UITextColorAnimator"; }
  engine::Graphic* FindGraphic() const override { return GetComponent<engine::Text>(); }
  const char* GraphicKind() const override { return "a text label"; }
};

}  // namespace game
