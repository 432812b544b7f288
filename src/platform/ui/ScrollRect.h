#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// A scroll view: a finger drags the content rectangle inside the viewport (its own
// rectangle unless set; put a RectMask2D on the viewport to clip), horizontally and/or
// vertically. Let go, the content glides on with its velocity, slowing by
// DecelerationRate per second, and an elastic view springs back inside its bounds.
// Behaviours on the same object receive the drag events too (begin, drag, end), as a
// snap pager does. Runs on real time, so it scrolls while the game is paused.
class ScrollRect : public Cloneable<ScrollRect, Behaviour>,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  HF_DESIGNER_FIELDS(ScrollRect);

  enum class MovementType { Unrestricted, Elastic, Clamped };
  HF_DESCRIBE_NESTED_ENUM(MovementType, Unrestricted, Elastic, Clamped)

  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool vertical) { _vertical = vertical; }
  MovementType GetMovementType() const { return _movementType; }
  void SetMovementType(MovementType type) { _movementType = type; }
  float Elasticity() const { return _elasticity; }
  void SetElasticity(float elasticity) { _elasticity = elasticity; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool inertia) { _inertia = inertia; }
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }
  // Canvas units per second of the content, while it glides or is dragged.
  const Vector2& Velocity() const { return _velocity; }
  void SetVelocity(const Vector2& velocity) { _velocity = velocity; }
  bool IsDragging() const { return _dragging; }
  // 0..1 across the room the content can scroll ((0, 0): left / bottom edge).
  Vector2 NormalizedPosition();
  void SetNormalizedPosition(const Vector2& position);
  // Tells the new normalized position whenever the content moved.
  Event<Vector2>& OnValueChanged() { return _onValueChanged; }
  // Stops any glide at once.
  void StopMovement() { _velocity = Vector2::Zero(); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  // The mouse wheel turned over the view by `steps` (y away from the player, x a tilt
  // to the right): the content moves `ScrollSensitivity()` canvas units a step, towards
  // its start when turned away, kept inside its bounds. A list scrolls along the axes it
  // scrolls on; the paged views (horizontal only) take only a tilt.
  void OnScroll(const Vector2& steps);
  float ScrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float units) { _scrollSensitivity = units; }
  void LateUpdate() override;
  void OnDisable() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void UpdateBounds();
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  static float RubberDelta(float overStretching, float viewSize);

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;
  float _scrollSensitivity = 24.0f;
  Event<Vector2> _onValueChanged;

  Vector2 _velocity;
  bool _dragging = false;
  Vector2 _pointerStartLocal;
  Vector2 _contentStartPosition;
  Vector2 _previousPosition;
  Rect _viewBounds;
  Rect _contentBounds;
};

}  // namespace engine
