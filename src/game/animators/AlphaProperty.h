#pragma once

#include "platform/tween/GraphicTweens.h"

namespace game {

// The opacity of a graphic (an image, a label), as a tweened property.
template <class Graphic>
struct AlphaProperty {
  using Target = Graphic;
  using Value = float;
  static Value Read(const Graphic& graphic) { return graphic.GetColor().a; }
  static engine::Tween To(Graphic* graphic, Value alpha, float seconds) {
    return engine::Tweens::Fade(graphic, alpha, seconds);
  }
};

}  // namespace game
