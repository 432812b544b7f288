#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Fields.h"

namespace game {

// Shrinks a screen's panel evenly, never grows it, so that it fits its parent (the
// screen, stretched over the canvas) with `_margin` canvas units to spare on every side:
// on the narrowest phones and on the shortest tablets the whole card shows. What must
// fit is `_footprint` about the panel's pivot, for a panel whose buttons stand out past
// its own rectangle; none (0, 0) is the rectangle itself.
class UIFitInParent : public engine::Cloneable<UIFitInParent, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(UIFitInParent);

  void Awake() override;
  void LateUpdate() override;

  // The factor (at most 1) the panel is shown at in a parent of that size.
  float FitFactor(const engine::Vector2& parentSize) const;

 private:
  engine::Vector2 _footprint;
  float _margin = 8.0f;
  engine::Vector2 _designedScale{1, 1};
};

}  // namespace game
