#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine {

// Stacks its children from the top, Spacing() apart. With ChildControlWidth/Height the
// group sets the children's sizes from their preferred sizes; with ChildForceExpand
// they also share the spare room (children stretched to fill the group).
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  bool ChildControlWidth() const { return _childControl[0]; }
  bool ChildControlHeight() const { return _childControl[1]; }
  void SetChildControlSize(bool width, bool height) { _childControl[0] = width, _childControl[1] = height; }
  bool ChildForceExpandWidth() const { return _childForceExpand[0]; }
  bool ChildForceExpandHeight() const { return _childForceExpand[1]; }
  void SetChildForceExpand(bool width, bool height) { _childForceExpand[0] = width, _childForceExpand[1] = height; }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes SizesOf(const RectTransform& child, int axis) const;
  // The width runs across the stack; the height along it.
  static bool AcrossStack(int axis) { return axis == 0; }

  float _spacing = 0.0f;
  bool _childControl[2] = {true, true};
  bool _childForceExpand[2] = {true, true};
};

}  // namespace engine
