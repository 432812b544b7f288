#pragma once

#include "game/animators/GraphicColorAnimator.h"
#include "platform/core/Component.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"

namespace game {

// Tints the image on its object to AnimationColor() (red by default) and back.
class UIImageColorAnimator : public engine::Cloneable<UIImageColorAnimator, GraphicColorAnimator<engine::Image>> {
 public:
  HF_DESIGNER_FIELDS(UIImageColorAnimator);

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
};

inline void UIImageColorAnimator::DeclareFields(engine::Fields<UIImageColorAnimator>& fields) {
  fields.Inherit<GraphicColorAnimator<engine::Image>>();
}

}  // namespace game
