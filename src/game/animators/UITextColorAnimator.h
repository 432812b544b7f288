#pragma once

#include "game/animators/GraphicColorAnimator.h"
#include "platform/core/Component.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Text.h"

namespace game {

// Tints the label on its object to AnimationColor() (red by default) and back.
class UITextColorAnimator : public engine::Cloneable<UITextColorAnimator, GraphicColorAnimator<engine::Text>> {
 public:
  HF_DESIGNER_FIELDS(UITextColorAnimator);

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
};

inline void UITextColorAnimator::DeclareFields(engine::Fields<UITextColorAnimator>& fields) {
  fields.Inherit<GraphicColorAnimator<engine::Text>>();
}

}  // namespace game
