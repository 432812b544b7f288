#pragma once

#include "platform/core/Color.h"
#include "platform/tween/GraphicTweens.h"

namespace game {

// The colour of a graphic (an image, a label), as a tweened property.
template <class Graphic>
struct ColorProperty {
  using Target = Graphic;
  using Value = engine::Color;
  static Value Read(const Graphic& graphic) { return graphic.GetColor(); }
  static engine::Tween To(Graphic* graphic, const Value& color, float seconds) {
    return engine::Tweens::ColorTo(graphic, color, seconds);
  }
};

}  // namespace game
