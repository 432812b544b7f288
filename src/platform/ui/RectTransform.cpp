/*
 * Works out rectangles from anchors, pivot and size delta, and converts between local, anchored
 * and screen positions. What is stored is the Transform's local position; the anchored position is
 * that minus a reference point found in the parent's rectangle. Changes of anchors, pivot or size
 * therefore go through KeepingAnchoredPositions, which records the anchored positions, applies the
 * change, marks the structure and writes the positions back. GetRect and RootCanvas remember their
 * results and compare change stamps, so a change that is not marked would leave them stale.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {
struct KeptPosition {
  RectTransform* rect;
  Vector3 anchored;
};

// Differing anchors on one axis are enough, since the size then follows the parent's on that axis.
bool Stretches(const RectTransform& rect) {
  return rect.AnchorMin().x != rect.AnchorMax().x || rect.AnchorMin().y != rect.AnchorMax().y;
}

// Children whose anchored positions must survive a change of `rect`: every child (their
// anchor point moves), and the children of stretching children (their rectangle changes).
void CollectDependents(const RectTransform& rect, std::vector<KeptPosition>& out) {
  for (Transform* child : rect.Children()) {
    auto* childRect = ComponentAs<RectTransform>(child);
    if (!childRect) continue;
    out.push_back({childRect, childRect->AnchoredPosition3D()});
    // The search stops at a child with a fixed size: its rectangle stays the same, so nothing
    // below it shifts.
    if (Stretches(*childRect)) CollectDependents(*childRect, out);
  }
}
}  // namespace

// The remembered rectangle and canvas are not copied, as they depend on where the original sits in
// the hierarchy.
RectTransform::RectTransform(const RectTransform& other)
    : Cloneable(other),
      _anchorMin(other._anchorMin),
      _anchorMax(other._anchorMax),
      _pivot(other._pivot),
      _sizeDelta(other._sizeDelta) {}

template <class Change>
void RectTransform::KeepingAnchoredPositions(Change&& change) {
  // Reused between calls to save allocations. There is one list per Change type, shared by all
  // rectangles, so a change or a position write must not lead back into the same setter: that
  // would clear the list while it is in use.
  static std::vector<KeptPosition> kept;
  kept.clear();
  kept.push_back({this, AnchoredPosition3D()});
  CollectDependents(*this, kept);
  change();
  // Must come before the positions are restored, or the children would measure from this
  // rectangle's remembered old one. If a width goes from 100 to 200 with a centred pivot, a
  // left-anchored child's reference moves from -50 to -100, and an anchored x of 10 means local
  // -90 instead of -40.
  MarkStructureChanged();
  for (const KeptPosition& k : kept) k.rect->SetAnchoredPosition3D(k.anchored);
}

Rect RectTransform::ParentRectOf(const Transform* parent) {
  const auto* parentRect = ComponentAs<const RectTransform>(parent);
  // Under a parent that is not a RectTransform there is no rectangle to anchor to, and a default
  // one stands in.
  return parentRect ? parentRect->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  // The anchor point in the parent's local space. For a parent rectangle starting at x = -100 and
  // 200 wide, anchors 0 and 1 and pivot 0.25 give -100 + 50 = -50.
  const Vector2 anchor{Mathf::LerpUnclamped(_anchorMin.x, _anchorMax.x, _pivot.x),
                       Mathf::LerpUnclamped(_anchorMin.y, _anchorMax.y, _pivot.y)};
  return {parentRect.x + parentRect.width * anchor.x, parentRect.y + parentRect.height * anchor.y};
}

Vector2 RectTransform::Size() const {
  // Asking for the parent's rectangle climbs the hierarchy until a remembered one is still valid.
  // In a parent 200 wide, anchors 0.25 and 0.75 with a size delta of 20 give 100 + 20 = 120.
  const Rect parent = ParentRectOf(Parent());
  return {parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
          parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

Rect RectTransform::GetRect() const {
  // Every change of anchors, pivot, size or parent marks the structure of the rectangle it
  // touches, so a rectangle stays right until its branch changes; painting and hit tests
  // ask for it many times a frame, and working it out walks up to the canvas.
  if (!BranchChangedSince(_rectFoundAt)) return _rect;
  const Vector2 size = Size();
  // A width of 100 with pivot 0.25 runs from -25 to 75.
  _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
  _rectFoundAt = CurrentStamp();
  return _rect;
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
  // Setting an equal value marks nothing, which keeps layouts from being redone; the other setters
  // of anchors, pivot and size do the same.
  if (anchor == _anchorMin) return;
  KeepingAnchoredPositions([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
  if (anchor == _anchorMax) return;
  KeepingAnchoredPositions([&] { _anchorMax = anchor; });
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  if (min == _anchorMin && max == _anchorMax) return;
  // Both anchors change in one step, so the dependents are collected and restored once.
  KeepingAnchoredPositions([&] {
    _anchorMin = min;
    _anchorMax = max;
  });
}

void RectTransform::SetPivot(const Vector2& pivot) {
  if (pivot == _pivot) return;
  KeepingAnchoredPositions([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(const Vector2& size) {
  if (size == _sizeDelta) return;
  KeepingAnchoredPositions([&] { _sizeDelta = size; });
}

// Computed on each call, so it shifts whenever the reference moves and the local position does
// not.
Vector2 RectTransform::AnchoredPosition() const { return Vector2(LocalPosition()) - AnchorReference(); }

void RectTransform::SetAnchoredPosition(const Vector2& position) {
  const Vector2 reference = AnchorReference();
  SetLocalPosition({reference.x + position.x, reference.y + position.y, LocalPosition().z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
  const Vector2 anchored = AnchoredPosition();
  return {anchored.x, anchored.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
  const Vector2 reference = AnchorReference();
  SetLocalPosition({reference.x + position.x, reference.y + position.y, position.z});
}

// Size 100, pivot 0.5 and anchored position 30 give -20 here and 80 for OffsetMax.
Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(const Vector2& offset) {
  // The upper-right corner stays put: raising the offset from -20 to 0 with size 100, pivot 0.5
  // and anchored position 30 gives size 80 and position 40, so OffsetMax is still 80.
  const Vector2 change = offset - OffsetMin();
  SetSizeDelta(_sizeDelta - change);
  SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(change, Vector2::One() - _pivot));
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
  // The mirror case, holding the lower-left corner: the size grows by the change and the pivot
  // moves by its share of it.
  const Vector2 change = offset - OffsetMax();
  SetSizeDelta(_sizeDelta + change);
  SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(change, _pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  // Solves Size() for the size delta: a size of 150 in a parent 200 wide with anchors 0 and 1
  // needs -50.
  const Rect parent = ParentRectOf(Parent());
  Vector2 delta = _sizeDelta;
  if (axis == Axis::Horizontal)
    delta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
  else
    delta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
  SetSizeDelta(delta);
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({0, 0});
  SetAnchoredPosition({0, 0});
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = GetRect();
  return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
          Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  const Affine2D toWorld = LocalToWorld();
  for (Vector3& corner : corners) corner = toWorld.MultiplyPoint(corner);
  return corners;
}

Canvas* RectTransform::RootCanvas() const {
  if (!BranchChangedSince(_rootCanvasFoundAt)) return _rootCanvas.Get();
  // The walk goes on to the root and each canvas found replaces the last, so the outermost wins.
  // Finding none is remembered as well.
  Canvas* found = nullptr;
  for (const Transform* t = this; t; t = t->Parent())
    if (auto* canvas = t->GetGameObject()->GetComponent<Canvas>()) found = canvas;
  _rootCanvas = Ref<Canvas>(found);
  _rootCanvasFoundAt = CurrentStamp();
  return found;
}

Vector2 RectTransform::ScreenCenter() const {
  const Vector3 world = TransformPoint(Vector3(GetRect().Center()));
  const Canvas* canvas = RootCanvas();
  // Without a canvas, world coordinates are returned as they are.
  return canvas ? canvas->WorldToScreenPoint(world) : Vector2(world);
}

engine::Rect RectTransform::ScreenRect() const {
  const Canvas* canvas = RootCanvas();
  // Starts inverted so that the first corner sets both bounds. All four corners count because of
  // rotation: a 100 by 100 square turned by 45 degrees covers about 141 by 141.
  Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vector3& corner : GetWorldCorners()) {
    const Vector2 screen = canvas ? canvas->WorldToScreenPoint(corner) : Vector2(corner);
    low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
    high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const {
  const Canvas* canvas = RootCanvas();
  if (!canvas) return false;
  const Affine2D toWorld = LocalToWorld();
  // A determinant near zero means the rectangle is flattened to a line or a point, and the matrix
  // has no usable inverse. `localPoint` is left untouched on failure.
  if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) return false;
  localPoint = Vector2(toWorld.Inverse().MultiplyPoint(canvas->ScreenToWorldPoint(screenPoint)));
  return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
  Vector2 local;
  // `local` is read only if the mapping succeeded.
  return ScreenPointToLocalPoint(screenPoint, local) && GetRect().Contains(local);
}

void RectTransform::OnParentChanged(Transform* previousParent, bool worldPositionStays) {
  if (worldPositionStays) return;  // Transform kept the world position: the anchored one follows.
  // Keep the anchored position (a designer's "local values") under the new parent.
  const Vector2 previousReference = AnchorReference(ParentRectOf(previousParent));
  // The local position still refers to the previous parent, while SetAnchoredPosition3D measures
  // from Parent(), which must already be the new one. With an old reference of -100 and a new one
  // of -200, local -90 is anchored 10 and becomes local -190.
  const Vector3 local = LocalPosition();
  SetAnchoredPosition3D({local.x - previousReference.x, local.y - previousReference.y, local.z});
}

}  // namespace engine
