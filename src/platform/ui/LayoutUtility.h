#pragma once

namespace engine {

class RectTransform;

// The sizes layout groups and fitters read for an object: among its active layout
// sources, those of the highest priority that give a value (>= 0) decide, the largest
// winning. Axis 0 is the width, 1 the height.
class LayoutUtility {
 public:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  // All three at once, read in one pass over the object's components.
  static Sizes SizesOf(const RectTransform& rect, int axis);
  static float MinSize(const RectTransform& rect, int axis);
  static float PreferredSize(const RectTransform& rect, int axis);
  static float FlexibleSize(const RectTransform& rect, int axis);
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
