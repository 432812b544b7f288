#pragma once

#include "game/animators/ColorProperty.h"
#include "game/animators/ThereAndBackAnimator.h"
#include "platform/core/Color.h"
#include "platform/scene/Fields.h"

namespace game {

// Tints a graphic on its own object (Graphic: engine::Image or engine::Text): its colour
// goes to AnimationColor() and back to the colour it had when it was created, one step
// each, then it rests. Default: red, 0.4 s each way, a cycle of 1.8 s.
template <class Graphic>
class GraphicColorAnimator : public ThereAndBackAnimator<ColorProperty<Graphic>> {
 public:
  static void DeclareFields(engine::Fields<GraphicColorAnimator>& fields) {
    HF_FIELD(_animationColor);
    fields.template Inherit<TweenAnimator>();
  }

  const engine::Color& AnimationColor() const { return _animationColor; }

 protected:
  engine::Color Goal() const override { return _animationColor; }

 private:
  engine::Color _animationColor = engine::Color::Red();
};

}  // namespace game
