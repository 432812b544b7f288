#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/ui/LayoutSource.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Base of the layout groups: places the active children of its object (those that do
// not ignore layout) inside its rectangle, less the padding. The interface module runs
// every group once per frame, width first, then height: first the sizes bottom-up
// (CalculateLayoutInput), then the placement top-down (SetLayout).
class LayoutGroup : public Behaviour, public LayoutSource {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    BOOST_DESCRIBE_CLASS(Padding, (), (left, right, top, bottom), (), ())
  };

  static void DeclareFields(Fields<LayoutGroup>& fields);

  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other);

  const Padding& GetPadding() const { return _padding; }
  void SetPadding(const Padding& padding);
  void SetPadding(float all) { SetPadding(Padding{all, all, all, all}); }
  TextAnchor ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment);

  virtual void CalculateLayoutInput(int axis) = 0;
  virtual void SetLayout(int axis) = 0;

  float MinSize(int axis) const override { return _totalMin[axis & 1]; }
  float PreferredSize(int axis) const override { return _totalPreferred[axis & 1]; }
  float FlexibleSize(int axis) const override { return _totalFlexible[axis & 1]; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  RectTransform* Rect() const;
  // The children taking part, refreshed by CalculateLayoutInput.
  const std::vector<RectTransform*>& LayoutChildren();
  float PaddingAlong(int axis) const {
    return axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
  }
  float AlignmentOnAxis(int axis) const;
  // Offset from the rectangle's left / top edge of a block of that size, by alignment.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places a child with its top-left corner `position` units from the parent's
  // top-left corner along the axis (and, when given, sets its size).
  static void SetChildAlongAxis(RectTransform& child, int axis, float position);
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
  void SetTotals(int axis, float min, float preferred, float flexible);

 private:
  Padding _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  float _totalMin[2] = {0, 0};
  float _totalPreferred[2] = {0, 0};
  float _totalFlexible[2] = {0, 0};
  std::vector<RectTransform*> _children;
  mutable Ref<RectTransform> _rect;  // looked up once: an object keeps its Transform for life
  mutable bool _rectLooked = false;
};

}  // namespace engine
