/*
 * Places interface rectangles by their anchors and swaps a pivot without a visible jump. The
 * sixteen presets hold only constants and pass through SetAnchors, which does the null check for
 * them. SetPivot stands apart: it reads the old state, sets the pivot, then writes a local
 * position that cancels the shift.
 */
#include "game/util/RectTransformExtension.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace game {

void RectTransformExtension::SetAnchors(engine::RectTransform* rectTransform, engine::Vector2 min,
                                        engine::Vector2 max) {
  if (rectTransform != nullptr) rectTransform->SetAnchors(min, max);
}

// Anchors are fractions of the parent, with (0, 0) at the bottom left and (1, 1) at the top right.
// Equal min and max pin the rectangle to one point.
void RectTransformExtension::SetTopLeftAnchor(engine::RectTransform* rt) { SetAnchors(rt, {0, 1}, {0, 1}); }
void RectTransformExtension::SetTopCenterAnchor(engine::RectTransform* rt) { SetAnchors(rt, {0.5f, 1}, {0.5f, 1}); }
void RectTransformExtension::SetTopRightAnchor(engine::RectTransform* rt) { SetAnchors(rt, {1, 1}, {1, 1}); }
// Where min and max differ on an axis, the rectangle stretches along it: here x runs from 0 to 1
// while y stays at the top edge.
void RectTransformExtension::SetTopStretchAnchor(engine::RectTransform* rt) { SetAnchors(rt, {0, 1}, {1, 1}); }
void RectTransformExtension::SetMiddleLeftAnchor(engine::RectTransform* rt) { SetAnchors(rt, {0, 0.5f}, {0, 0.5f}); }
void RectTransformExtension::SetMiddleCenterAnchor(engine::RectTransform* rt) {
  SetAnchors(rt, {0.5f, 0.5f}, {0.5f, 0.5f});
}
void RectTransformExtension::SetMiddleRightAnchor(engine::RectTransform* rt) { SetAnchors(rt, {1, 0.5f}, {1, 0.5f}); }
void RectTransformExtension::SetMiddleStretchAnchor(engine::RectTransform* rt) { SetAnchors(rt, {0, 0.5f}, {1, 0.5f}); }
void RectTransformExtension::SetBottomLeftAnchor(engine::RectTransform* rt) { SetAnchors(rt, {0, 0}, {0, 0}); }
void RectTransformExtension::SetBottomCenterAnchor(engine::RectTransform* rt) { SetAnchors(rt, {0.5f, 0}, {0.5f, 0}); }
void RectTransformExtension::SetBottomRightAnchor(engine::RectTransform* rt) { SetAnchors(rt, {1, 0}, {1, 0}); }
void RectTransformExtension::SetBottomStretchAnchor(engine::RectTransform* rt) { SetAnchors(rt, {0, 0}, {1, 0}); }
void RectTransformExtension::SetStretchLeftAnchor(engine::RectTransform* rt) { SetAnchors(rt, {0, 0}, {0, 1}); }
void RectTransformExtension::SetStretchCenterAnchor(engine::RectTransform* rt) { SetAnchors(rt, {0.5f, 0}, {0.5f, 1}); }
void RectTransformExtension::SetStretchRightAnchor(engine::RectTransform* rt) { SetAnchors(rt, {1, 0}, {1, 1}); }
void RectTransformExtension::SetStretchStretchAnchor(engine::RectTransform* rt) { SetAnchors(rt, {0, 0}, {1, 1}); }

void RectTransformExtension::SetPivot(engine::RectTransform* rectTransform, const engine::Vector2& pivot) {
  if (rectTransform == nullptr) return;
  // The shift depends on the difference between the two pivots, so the old one has to be read
  // before it is overwritten.
  const engine::Vector2 oldPivot = rectTransform->Pivot();
  const engine::Vector2 size = rectTransform->Size();
  const engine::Vector3 scale = rectTransform->LocalScale();
  // The local turn: the local position lives in the parent's space, so a turned parent
  // is already part of it.
  const float angle = rectTransform->LocalEulerAngles().z * engine::Mathf::Deg2Rad;
  // Read before the change: with anchors that stretch, a new pivot also moves the point
  // the rectangle is anchored to, and the new place is worked out from the old one.
  engine::Vector3 position = rectTransform->LocalPosition();

  rectTransform->SetPivot(pivot);

  // Going from pivot x 0 to 0.5 at width 100 and scale 1 gives dx = -50; with no turn, position.x
  // then grows by 50.
  const float dx = (oldPivot.x - pivot.x) * size.x * scale.x;
  const float dy = (oldPivot.y - pivot.y) * size.y * scale.y;
  const float cos = std::cos(angle);
  const float sin = std::sin(angle);
  // The offset is turned by the rectangle's own angle before it is subtracted. At 90 degrees the
  // same dx of -50 moves position.y up by 50 and leaves x alone.
  position.x -= dx * cos - dy * sin;
  position.y -= dx * sin + dy * cos;
  rectTransform->SetLocalPosition(position);
}

}  // namespace game
