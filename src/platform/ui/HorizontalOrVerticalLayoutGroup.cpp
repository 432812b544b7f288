/*
 * Measures and places the children of a layout group, one axis at a time. CalculateLayoutInput
 * gathers the children's minimum, preferred and flexible sizes and passes the result to SetTotals;
 * SetLayout then divides the group's actual size by those totals, so an axis must be measured
 * before it is laid out. Both take a child's numbers from SizesOf, which keeps measuring and
 * placing in agreement. Along the stack axis sizes add up; on the other axis the largest child
 * decides.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/core/Mathf.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
float SizeAlong(const RectTransform& rect, int axis) { return axis == 0 ? rect.Size().x : rect.Size().y; }
float SizeDeltaAlong(const RectTransform& rect, int axis) {
  return axis == 0 ? rect.SizeDelta().x : rect.SizeDelta().y;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::DeclareFields(Fields<HorizontalOrVerticalLayoutGroup>& fields) {
  fields.Inherit<LayoutGroup>();
  HF_FIELD(_spacing);
  HF_FIELD(_childControlWidth);
  HF_FIELD(_childControlHeight);
  HF_FIELD(_childForceExpandWidth);
  HF_FIELD(_childForceExpandHeight);
}

// Each setting change redoes the layout (see Transform::StructureStamp).
void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
  // The comparison needs the old value, so it comes before the store; setting an equal spacing
  // marks nothing.
  if (spacing != _spacing) MarkChanged();
  _spacing = spacing;
}

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(bool width, bool height) {
  if (width != _childControlWidth || height != _childControlHeight) MarkChanged();
  _childControlWidth = width;
  _childControlHeight = height;
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
  if (width != _childForceExpandWidth || height != _childForceExpandHeight) MarkChanged();
  _childForceExpandWidth = width;
  _childForceExpandHeight = height;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child,
                                                                                     int axis) const {
  ChildSizes sizes{};
  if (!ChildControl(axis)) {
    // A child the group does not resize counts with its present size delta as both minimum and
    // preferred, so it cannot shrink in the sums.
    sizes.min = sizes.preferred = SizeDeltaAlong(child, axis);
    sizes.flexible = 0;
  } else {
    const LayoutUtility::Sizes asked = LayoutUtility::SizesOf(child, axis);
    sizes = {asked.min, asked.preferred, asked.flexible};
  }
  // Raises the weight to at least 1: a child asking 0 now takes a share, one asking 3 keeps its 3.
  if (ChildForceExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  const float padding = PaddingAlong(axis);
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  const auto& children = LayoutChildren();
  for (const RectTransform* child : children) {
    const ChildSizes sizes = SizesOf(*child, axis);
    if (AcrossStack(axis)) {
      totalMin = std::max(totalMin, sizes.min + padding);
      totalPreferred = std::max(totalPreferred, sizes.preferred + padding);
      totalFlexible = std::max(totalFlexible, sizes.flexible);
    } else {
      totalMin += sizes.min + _spacing;
      totalPreferred += sizes.preferred + _spacing;
      totalFlexible += sizes.flexible;
    }
  }
  // The loop added a gap after each child, one too many. With padding 20, spacing 10 and three
  // children of 100 the sum is 350, corrected to 340. An empty group has no gap to remove and
  // stays at its padding.
  if (!AcrossStack(axis) && !children.empty()) {
    totalMin -= _spacing;
    totalPreferred -= _spacing;
  }
  SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const RectTransform* rect = Rect();
  if (!rect) return;
  const float size = SizeAlong(*rect, axis);
  const auto& children = LayoutChildren();
  if (AcrossStack(axis)) {
    const float inner = size - PaddingAlong(axis);
    for (RectTransform* child : children) {
      const ChildSizes sizes = SizesOf(*child, axis);
      // In a group of 200 with padding 20, a child with minimum 50 and preferred 100 gets 100, or
      // the full inner 180 once it is flexible.
      const float required = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
      const float start = StartOffset(axis, required);
      if (ChildControl(axis)) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const float offsetInCell = (required - SizeDeltaAlong(*child, axis)) * AlignmentOnAxis(axis);
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float position = axis == 0 ? GetPadding().left : GetPadding().top;
  float flexibleShare = 0;
  const float surplus = size - PreferredSize(axis);
  if (surplus > 0) {
    // With nobody to take the surplus, the whole block is aligned instead. The preferred total
    // includes the padding, which is taken off here. Otherwise a surplus of 90 over a flexible
    // total of 3 gives 30 per unit of weight.
    if (FlexibleSize(axis) == 0)
      position = StartOffset(axis, PreferredSize(axis) - PaddingAlong(axis));
    else
      flexibleShare = surplus / FlexibleSize(axis);
  }
  float minToPreferred = 0;
  // How far the group has grown from minimum to preferred: size 250 between 200 and 300 gives 0.5,
  // so a child of 50 to 100 gets 75. Equal totals skip the division by zero.
  if (MinSize(axis) != PreferredSize(axis))
    minToPreferred = Mathf::Clamp01((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)));
  for (RectTransform* child : children) {
    const ChildSizes sizes = SizesOf(*child, axis);
    const float childSize =
        Mathf::LerpUnclamped(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleShare;
    if (ChildControl(axis)) {
      SetChildAlongAxis(*child, axis, position, childSize);
    } else {
      const float offsetInCell = (childSize - SizeDeltaAlong(*child, axis)) * AlignmentOnAxis(axis);
      SetChildAlongAxis(*child, axis, position + offsetInCell);
    }
    // Advances by the cell, not by the child's own size, so children that keep their size still
    // sit in evenly computed cells.
    position += childSize + _spacing;
  }
}

}  // namespace engine
