#pragma once

#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Tweens.h"

namespace game {

// The local scale of a scene object (Element: engine::Transform) or of an interface
// element (engine::RectTransform), as a tweened property.
template <class Element>
struct ScaleProperty {
  using Target = Element;
  using Value = engine::Vector3;
  static Value Read(const Element& element) { return element.LocalScale(); }
  static engine::Tween To(Element* element, const Value& scale, float seconds) {
    return engine::Tweens::Scale(element, scale, seconds);
  }
};

}  // namespace game
