/*
 * Moves a content rectangle under a viewport by finger, by wheel steps or by its own velocity. The
 * input handlers and LateUpdate each work out a wanted anchored position, ask CalculateOffset what
 * correction keeps the view covered, and apply the result through SetContentAnchoredPosition.
 * CalculateOffset reads bounds cached in viewport space, so UpdateBounds has to run before it.
 * LateUpdate also turns drag movement into velocity, spends that velocity once the drag ends, and
 * reports changed positions to listeners.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The critically damped spring of the standard game-maths libraries.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True when the step has passed the target from either side: going from 0 to 10 and landing on
  // 11 gives 10 with zero velocity, so the spring does not swing back.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = (result - target) / deltaTime;
  }
  return result;
}
}  // namespace

void ScrollRect::DeclareFields(Fields<ScrollRect>& fields) {
  HF_FIELD(_content);
  HF_FIELD(_viewport);
  HF_FIELD(_horizontal);
  HF_FIELD(_vertical);
  HF_FIELD(_movementType);
  HF_FIELD(_elasticity).Min(0);
  HF_FIELD(_inertia);
  HF_FIELD(_decelerationRate).Range(0, 1);
  HF_FIELD(_scrollSensitivity).Min(0);
}

RectTransform* ScrollRect::Viewport() const {
  return _viewport ? _viewport.Get() : dynamic_cast<RectTransform*>(GetTransform());
}

void ScrollRect::RemapReferences(const ReferenceMap& map) {
  map.Remap(_content);
  map.Remap(_viewport);
}

// Takes the content's world corners into viewport space and boxes them, so scaled or rotated
// content is compared in the view's own units.
void ScrollRect::UpdateBounds() {
  RectTransform* viewport = Viewport();
  if (!viewport) return;
  _viewBounds = viewport->GetRect();
  if (!_content) {
    _contentBounds = {};
    return;
  }
  const auto corners = _content->GetWorldCorners();
  const Affine2D toViewport = viewport->LocalToWorld().Inverse();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& corner : corners) {
    const Vector3 p = toViewport.MultiplyPoint(corner);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // Content smaller than the view counts as the view's size, grown around its pivot.
  Rect bounds{x0, y0, x1 - x0, y1 - y0};
  // A 60-wide content in a 100-wide view has an excess of 40: with pivot x 0 the box grows to the
  // right only, with 0.5 by 20 on each side.
  const Vector2 excess{_viewBounds.width - bounds.width, _viewBounds.height - bounds.height};
  if (excess.x > 0) {
    bounds.x -= excess.x * _content->Pivot().x;
    bounds.width += excess.x;
  }
  if (excess.y > 0) {
    bounds.y -= excess.y * _content->Pivot().y;
    bounds.height += excess.y;
  }
  _contentBounds = bounds;
}

// Returns the correction to add once the content has moved by `delta`; an axis that is locked or
// still covers the view gets zero. With a view of 0..100 and content at -50..150, a delta of 70
// gives 20..220 and an offset of -20.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset;
  if (_movementType == MovementType::Unrestricted) return offset;
  float minX = _contentBounds.XMin(), maxX = _contentBounds.XMax();
  float minY = _contentBounds.YMin(), maxY = _contentBounds.YMax();
  if (_horizontal) {
    minX += delta.x, maxX += delta.x;
    if (minX > _viewBounds.XMin())
      offset.x = _viewBounds.XMin() - minX;
    else if (maxX < _viewBounds.XMax())
      offset.x = _viewBounds.XMax() - maxX;
  }
  if (_vertical) {
    minY += delta.y, maxY += delta.y;
    if (maxY < _viewBounds.YMax())
      offset.y = _viewBounds.YMax() - maxY;
    else if (minY > _viewBounds.YMin())
      offset.y = _viewBounds.YMin() - minY;
  }
  return offset;
}

// Grows with the overshoot but stays below `viewSize`: 100 past the edge of a 100-wide view gives
// (1 - 1 / 1.55) * 100, about 35.5, with the sign kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// Locked axes keep their present coordinate whatever the caller asks for, and the bounds are
// refreshed after a move so the cache matches the new place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!_content) return;
  const Vector2 current = _content->AnchoredPosition();
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  if (position == current) return;
  _content->SetAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = Vector2::Zero(); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !_content) return;
  UpdateBounds();
  _pointerStartLocal = Vector2::Zero();
  Viewport()->ScreenPointToLocalPoint(eventData.position, _pointerStartLocal);
  // OnDrag measures from these two start points, not from the previous event, so corrections at an
  // edge do not add up and the content meets the finger again when it comes back.
  _contentStartPosition = _content->AnchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!_dragging || !IsActiveAndEnabled() || !_content) return;
  Vector2 local;
  if (!Viewport()->ScreenPointToLocalPoint(eventData.position, local)) return;
  UpdateBounds();
  Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
  // The bounds describe the content where it stands now, so the correction is asked for the step
  // from there, not from the drag's start.
  const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
  position += offset;
  // The offset has just put the content back on the edge; an elastic view then returns the damped
  // part of the overshoot.
  if (_movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(const Vector2& steps) {
  if (!IsActiveAndEnabled() || !_content || _dragging) return;
  UpdateBounds();
  Vector2 move;
  // With a sensitivity of 24, one step of y = 1 lowers the anchored y by 24.
  if (_vertical) move.y = -steps.y;
  if (_horizontal) move.x = -steps.x;
  Vector2 position = _content->AnchoredPosition() + move * _scrollSensitivity;
  // The wheel never pulls past the ends: the content stops at its bounds.
  position += CalculateOffset(position - _content->AnchoredPosition());
  _velocity = Vector2::Zero();
  SetContentAnchoredPosition(position);
}

// Once the drag is dropped here, OnDrag does nothing until a new OnBeginDrag.
void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = Vector2::Zero();
}

void ScrollRect::LateUpdate() {
  if (!_content) return;
  // A view scaled to nothing (on a screen parked away) has no bounds to keep the content
  // in: it waits where it is.
  if (RectTransform* viewport = Viewport()) {
    const Affine2D toWorld = viewport->LocalToWorld();
    if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) return;
  }
  const float dt = Time::UnscaledDeltaTime();
  UpdateBounds();
  const Vector2 offset = CalculateOffset(Vector2::Zero());
  if (!_dragging && dt > 0 && (offset != Vector2::Zero() || _velocity != Vector2::Zero())) {
    Vector2 position = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (_movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(_velocity, axis);
        At(position, axis) =
            SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, _elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(_velocity, axis) = speed;
      } else if (_inertia) {
        // Raising the rate to the power of dt makes the slowdown independent of the frame rate: at
        // 0.135, a speed of 1000 falls to 135 after one second.
        At(_velocity, axis) *= std::pow(_decelerationRate, dt);
        if (std::fabs(At(_velocity, axis)) < 1) At(_velocity, axis) = 0;
        At(position, axis) += At(_velocity, axis) * dt;
      } else {
        At(_velocity, axis) = 0;
      }
    }
    // Clamped content goes back to the edge within the same frame, where elastic content is left
    // to the spring.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (_dragging && _inertia && dt > 0) {
    const Vector2 newVelocity = (_content->AnchoredPosition() - _previousPosition) / dt;
    // Blends the finger's speed in over several frames, so a single jerky one does not decide the
    // glide: at a dt of 0.02 the new value weighs 20%.
    _velocity = Vector2::Lerp(_velocity, newVelocity, Mathf::Clamp01(dt * 10));
  }
  // Comparing positions also catches moves made outside this class. The position is stored before
  // the event, so a move made by a listener is reported in the next LateUpdate.
  if (_content->AnchoredPosition() != _previousPosition) {
    _previousPosition = _content->AnchoredPosition();
    _onValueChanged.Invoke(NormalizedPosition());
  }
}

// Content 300 wide starting at -50, in a 100-wide view starting at 0, gives 50 / 200 = 0.25. An
// overstretched view gives values outside 0..1.
Vector2 ScrollRect::NormalizedPosition() {
  UpdateBounds();
  Vector2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float contentMin = axis == 0 ? _contentBounds.XMin() : _contentBounds.YMin();
    const float viewMin = axis == 0 ? _viewBounds.XMin() : _viewBounds.YMin();
    const float room =
        (axis == 0 ? _contentBounds.width - _viewBounds.width : _contentBounds.height - _viewBounds.height);
    At(result, axis) = room <= 0.0001f ? (viewMin > contentMin ? 1.0f : 0.0f) : (viewMin - contentMin) / room;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(const Vector2& normalized) {
  if (!_content) return;
  UpdateBounds();
  Vector2 position = _content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float contentMin = axis == 0 ? _contentBounds.XMin() : _contentBounds.YMin();
    const float viewMin = axis == 0 ? _viewBounds.XMin() : _viewBounds.YMin();
    const float room =
        (axis == 0 ? _contentBounds.width - _viewBounds.width : _contentBounds.height - _viewBounds.height);
    // The inverse of NormalizedPosition: 0.25 of a room of 200 puts the content's start at -50.
    // Values outside 0..1 are not clamped here.
    const float wantedMin = viewMin - At(normalized, axis) * room;
    At(position, axis) += wantedMin - contentMin;
  }
  SetContentAnchoredPosition(position);
  _velocity = Vector2::Zero();
}

}  // namespace engine
