#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Rect.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

class Canvas;

// The rectangle of an interface element, placed relative to its parent's rectangle:
//
//   anchors    two points (0..1 of the parent's rectangle); equal anchors pin the
//              element to one point, different ones stretch it with the parent
//   pivot      the point (0..1 of the element) that sits on the anchored position and
//              that scale and rotation turn around
//   anchored position  the pivot's offset from the anchor point (the anchors' rectangle
//              interpolated at the pivot), in the parent's units
//   size delta the element's size minus the anchors' rectangle's size (its plain size
//              when the anchors meet)
//
// The anchored position is another view of the Transform's local position, so tweens
// and code may move either and world corners, world positions and raycasts agree.
// When a rectangle changes size, its children keep their anchored positions.
class RectTransform final : public Cloneable<RectTransform, Transform> {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() = default;
  RectTransform(const RectTransform& other);

  const Vector2& AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(const Vector2& anchor);
  const Vector2& AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(const Vector2& anchor);
  void SetAnchors(const Vector2& min, const Vector2& max);
  const Vector2& Pivot() const { return _pivot; }
  void SetPivot(const Vector2& pivot);

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vector2& position);
  Vector3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(const Vector3& position);
  const Vector2& SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(const Vector2& size);
  // The lower-left and upper-right corners' offsets from their anchors.
  Vector2 OffsetMin() const;
  void SetOffsetMin(const Vector2& offset);
  Vector2 OffsetMax() const;
  void SetOffsetMax(const Vector2& offset);
  // Sets the size along one axis, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Fills the parent: anchors (0, 0)-(1, 1), no offsets.
  void Stretch();

  // The rectangle in its own local space (the pivot at the origin).
  engine::Rect GetRect() const;
  Vector2 Size() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right. World space
  // of a screen-space canvas is screen pixels from the bottom-left corner.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;

  // The canvas this rectangle is drawn on (the top-most one among its parents), or null.
  // Remembered until this rectangle or one of its parents changes structure.
  Canvas* RootCanvas() const;
  // Screen pixels (bottom-left origin) of the rectangle's centre: where a finger taps
  // to press it.
  Vector2 ScreenCenter() const;
  // The screen pixels (bottom-left origin) the rectangle covers as drawn: the bounds of
  // its four corners.
  engine::Rect ScreenRect() const;
  // Whether a screen point falls inside the rectangle (as drawn, with rotation and scale).
  bool ContainsScreenPoint(const Vector2& screenPoint) const;
  // A screen point (bottom-left origin, pixels) in this rectangle's local space.
  // False when the point cannot be mapped (no canvas, or a rectangle scaled to nothing).
  bool ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const;

 protected:
  void OnParentChanged(Transform* previousParent, bool worldPositionStays) override;

 private:
  static engine::Rect ParentRectOf(const Transform* parent);
  Vector2 AnchorReference(const engine::Rect& parentRect) const;
  Vector2 AnchorReference() const { return AnchorReference(ParentRectOf(Parent())); }
  // Runs a change of this rectangle's anchors, pivot or size while keeping the anchored
  // positions of itself and of every child whose place depends on it.
  template <class Change>
  void KeepingAnchoredPositions(Change&& change);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100.0f, 100.0f};
  mutable engine::Rect _rect;
  mutable std::uint64_t _rectFoundAt = 0;
  mutable Ref<Canvas> _rootCanvas;
  mutable std::uint64_t _rootCanvasFoundAt = 0;
};

}  // namespace engine
