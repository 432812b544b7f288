#pragma once

#include "platform/scene/Fields.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Lines its children up along one axis, Spacing() apart: the vertical group from the
// top, the horizontal one from the left. With ChildControlWidth/Height the group sets
// the children's sizes from their preferred sizes; with ChildForceExpand they also share
// the spare room (children stretched to fill the group).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  static void DeclareFields(Fields<HorizontalOrVerticalLayoutGroup>& fields);

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);
  bool ChildControlWidth() const { return _childControlWidth; }
  bool ChildControlHeight() const { return _childControlHeight; }
  void SetChildControlSize(bool width, bool height);
  bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
  bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
  void SetChildForceExpand(bool width, bool height);

  // The axis the children line up along: 0 across (horizontal), 1 down (vertical).
  explicit HorizontalOrVerticalLayoutGroup(int stackAxis) : _stackAxis(stackAxis) {}

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes SizesOf(const RectTransform& child, int axis) const;
  bool AcrossStack(int axis) const { return axis != _stackAxis; }
  bool ChildControl(int axis) const { return axis == 0 ? _childControlWidth : _childControlHeight; }
  bool ChildForceExpand(int axis) const { return axis == 0 ? _childForceExpandWidth : _childForceExpandHeight; }

  int _stackAxis;
  float _spacing = 0.0f;
  bool _childControlWidth = true;
  bool _childControlHeight = true;
  bool _childForceExpandWidth = true;
  bool _childForceExpandHeight = true;
};

}  // namespace engine
