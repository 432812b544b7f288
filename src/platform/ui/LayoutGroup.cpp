/*
 * Registers a group with the interface module's layout while it is enabled, and gives concrete
 * groups the arithmetic for placing children. A group collects its children with LayoutChildren,
 * stores its own sizes with SetTotals, then turns alignment and padding into a position with
 * StartOffset and writes it with SetChildAlongAxis. A setting that really changes calls
 * MarkChanged, so that the layout is done again.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

namespace engine {

void LayoutGroup::DeclareFields(Fields<LayoutGroup>& fields) {
  HF_FIELD(_padding);
  HF_FIELD(_childAlignment);
}

// Copies the settings alone: the totals, child list and remembered rectangle belong to the other
// object, so the copy looks up its own.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Behaviour(other), _padding(other._padding), _childAlignment(other._childAlignment) {}

void LayoutGroup::OnEnable() { Engine::Current().Module<UiModule>().Layout().Add(this); }

void LayoutGroup::OnDisable() {
  if (UiModule* ui = UiModule::Find()) ui->Layout().Remove(this);
}

void LayoutGroup::SetPadding(const Padding& padding) {
  const bool same = padding.left == _padding.left && padding.right == _padding.right && padding.top == _padding.top &&
                    padding.bottom == _padding.bottom;
  if (!same) MarkChanged();  // the layout is redone (see Transform::StructureStamp)
  _padding = padding;
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  if (alignment != _childAlignment) MarkChanged();
  _childAlignment = alignment;
}

RectTransform* LayoutGroup::Rect() const {
  // Without a Transform the lookup is tried again next time; once there is one, even a failed cast
  // is remembered as null.
  if (!_rectLooked && GetTransform()) {
    _rect = Ref<RectTransform>(dynamic_cast<RectTransform*>(GetTransform()));
    _rectLooked = true;
  }
  return _rect.Get();
}

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() {
  // The list is a member refilled in place, so a reference from an earlier call shows the new
  // contents.
  _children.clear();
  for (Transform* child : GetTransform()->Children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (rect && rect->GetGameObject()->ActiveSelf() && !LayoutUtility::IgnoresLayout(*rect)) _children.push_back(rect);
  }
  return _children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Takes the enum as numbered row by row, three to a row: value 5 gives 1.0 across and 0.5 down.
  const int anchor = static_cast<int>(_childAlignment);
  return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
  const RectTransform* rect = Rect();
  const float available = rect ? (axis == 0 ? rect->Size().x : rect->Size().y) : 0.0f;
  // With 200 available, padding 10 on both sides and 100 required, the surplus is 80, and centred
  // content starts at 10 + 40 = 50. Content that is too big makes the surplus negative and moves
  // the start back.
  const float surplus = available - required;
  return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
  const float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
  SetChildAlongAxis(child, axis, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  // With both anchors on the parent's top-left corner, the size delta is the plain size.
  child.SetAnchors({0, 1}, {0, 1});
  Vector2 sizeDelta = child.SizeDelta();
  Vector2 anchored = child.AnchoredPosition();
  if (axis == 0) {
    sizeDelta.x = size;
    anchored.x = position + size * child.Pivot().x;
  } else {
    sizeDelta.y = size;
    // Y grows upwards while `position` counts down: position 10, size 40 and pivot 0.5 give -30.
    anchored.y = -position - size * (1.0f - child.Pivot().y);
  }
  child.SetSizeDelta(sizeDelta);
  child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
  _totalMin[axis & 1] = min;
  _totalPreferred[axis & 1] = preferred;
  _totalFlexible[axis & 1] = flexible;
}

}  // namespace engine
