/*
 * Maps a clamped value to the anchors of a fill and a handle, and pointer positions back to a
 * value. A press or drag goes through UpdateDrag to a 0..1 position, then through
 * SetNormalizedValue to Set, which stores, redraws and notifies. The range setters use Set too, so
 * the value stays within its limits.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Slider::DeclareFields(Fields<Slider>& fields) {
  fields.Inherit<Selectable>();
  HF_FIELD(_value);
  HF_FIELD(_minValue);
  HF_FIELD(_maxValue);
  HF_FIELD(_wholeNumbers);
  HF_FIELD(_direction);
  HF_FIELD(_fillRect);
  HF_FIELD(_handleRect);
  HF_FIELD(_onValueChanged);
}

float Slider::ClampValue(float value) const {
  float clamped = Mathf::Clamp(value, _minValue, _maxValue);
  if (_wholeNumbers) clamped = std::round(clamped);
  return clamped;
}

// The visuals are updated even for an unchanged value, because a new range moves the handle all
// the same. Listeners are told only of a real change.
void Slider::Set(float value, bool notify) {
  const float clamped = ClampValue(value);
  const bool changed = clamped != _value;
  _value = clamped;
  UpdateVisuals();
  if (!changed || !notify) return;
  _onValueChangedListeners.Invoke(_value);
  _onValueChanged.Invoke(_value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
  return Mathf::Approximately(_minValue, _maxValue) ? 0.0f : Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(_minValue, _maxValue, normalized)); }

void Slider::SetRange(float minValue, float maxValue) {
  _minValue = std::min(minValue, maxValue);
  _maxValue = std::max(minValue, maxValue);
  // Clamps the present value again: 8 in 0..10 becomes 5 when the range turns to 0..5, and
  // listeners hear of it.
  Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  Set(_value, true);
}

void Slider::SetDirection(Direction direction) {
  _direction = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  _fillRect = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void Slider::Awake() {
  Selectable::Awake();
  UpdateVisuals();
}

void Slider::RemapReferences(const ReferenceMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(_fillRect);
  map.Remap(_handleRect);
}

// The handle's parent is preferred; a slider with neither handle nor fill uses its own rectangle.
RectTransform* Slider::TrackRect() const {
  if (_handleRect) return dynamic_cast<RectTransform*>(_handleRect->Parent());
  if (_fillRect) return dynamic_cast<RectTransform*>(_fillRect->Parent());
  return GetRectTransform();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  _dragOffset = Vector2::Zero();
  // Pressing the handle itself keeps it under the finger instead of jumping.
  Vector2 local;
  // The offset from the handle's centre is subtracted in UpdateDrag, so the value does not change
  // until the finger moves.
  if (_handleRect && _handleRect->ContainsScreenPoint(eventData.position) &&
      _handleRect->ScreenPointToLocalPoint(eventData.position, local))
    _dragOffset = local - _handleRect->GetRect().Center();
  else
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) UpdateDrag(eventData.position);
}

void Slider::UpdateDrag(const Vector2& screenPosition) {
  RectTransform* track = TrackRect();
  Vector2 local;
  if (!track || !track->ScreenPointToLocalPoint(screenPosition, local)) return;
  local -= _dragOffset;
  const Rect rect = track->GetRect();
  const int axis = Axis();
  const float extent = axis == 0 ? rect.width : rect.height;
  if (extent <= 0.0f) return;
  // On a track starting at -50 and 200 wide, a local x of 100 gives 150 / 200 = 0.75, or 0.25 when
  // reversed.
  float normalized = Mathf::Clamp01(((axis == 0 ? local.x - rect.x : local.y - rect.y)) / extent);
  if (Reversed()) normalized = 1.0f - normalized;
  SetNormalizedValue(normalized);
}

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  const int axis = Axis();
  if (_fillRect) {
    Vector2 min{0, 0}, max{1, 1};
    // At n = 0.25 the fill spans 0..0.25 of its parent, reversed 0.75..1. The cross axis stays
    // stretched over 0..1.
    if (Reversed())
      (axis == 0 ? min.x : min.y) = 1.0f - n;
    else
      (axis == 0 ? max.x : max.y) = n;
    _fillRect->SetAnchors(min, max);
  }
  if (_handleRect) {
    const float at = Reversed() ? 1.0f - n : n;
    Vector2 min{0, 0}, max{1, 1};
    (axis == 0 ? min.x : min.y) = at;
    (axis == 0 ? max.x : max.y) = at;
    _handleRect->SetAnchors(min, max);
  }
}

}  // namespace engine
