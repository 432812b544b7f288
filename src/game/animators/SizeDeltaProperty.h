#pragma once

#include "platform/core/Vector2.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

// The size of an interface element relative to its anchors, as a tweened property.
struct SizeDeltaProperty {
  using Target = engine::RectTransform;
  using Value = engine::Vector2;
  static Value Read(const engine::RectTransform& rect) { return rect.SizeDelta(); }
  static engine::Tween To(engine::RectTransform* rect, const Value& sizeDelta, float seconds) {
    return engine::Tweens::Size(rect, sizeDelta, seconds);
  }
};

}  // namespace game
