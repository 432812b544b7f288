#pragma once

#include "platform/core/Vector2.h"

namespace engine {
class RectTransform;
}

namespace game {

// Anchor presets and a pivot change for interface rectangles. The presets set only the
// anchors (pivot, anchored position and size stay as they are). A null rectangle is
// left alone.
class RectTransformExtension {
 public:
  static void SetTopLeftAnchor(engine::RectTransform* rectTransform);
  static void SetTopCenterAnchor(engine::RectTransform* rectTransform);
  static void SetTopRightAnchor(engine::RectTransform* rectTransform);
  static void SetTopStretchAnchor(engine::RectTransform* rectTransform);
  static void SetMiddleLeftAnchor(engine::RectTransform* rectTransform);
  static void SetMiddleCenterAnchor(engine::RectTransform* rectTransform);
  static void SetMiddleRightAnchor(engine::RectTransform* rectTransform);
  static void SetMiddleStretchAnchor(engine::RectTransform* rectTransform);
  static void SetBottomLeftAnchor(engine::RectTransform* rectTransform);
  static void SetBottomCenterAnchor(engine::RectTransform* rectTransform);
  static void SetBottomRightAnchor(engine::RectTransform* rectTransform);
  static void SetBottomStretchAnchor(engine::RectTransform* rectTransform);
  static void SetStretchLeftAnchor(engine::RectTransform* rectTransform);
  static void SetStretchCenterAnchor(engine::RectTransform* rectTransform);
  static void SetStretchRightAnchor(engine::RectTransform* rectTransform);
  static void SetStretchStretchAnchor(engine::RectTransform* rectTransform);

  // Changes the pivot and moves the local position to match, so the rectangle stays
  // where it is on screen (whatever its size, scale and turn).
  static void SetPivot(engine::RectTransform* rectTransform, const engine::Vector2& pivot);

 private:
  static void SetAnchors(engine::RectTransform* rectTransform, engine::Vector2 min, engine::Vector2 max);
};

}  // namespace game
