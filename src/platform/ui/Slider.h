#pragma once

#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/scene/PersistentCalls.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between MinValue and MaxValue (0 and 1 unless set), shown by a fill rectangle
// stretched from the start to the value and a handle standing at the value. A tap on
// the track jumps to that point; dragging the handle (or anywhere on the slider) moves it.
class Slider : public Cloneable<Slider, Selectable>, public DragHandler, public InitializePotentialDragHandler {
 public:
  HF_DESIGNER_FIELDS(Slider);

  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  HF_DESCRIBE_NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);
  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction);
  RectTransform* FillRect() const { return _fillRect.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return _handleRect.Get(); }
  void SetHandleRect(RectTransform* rect);
  Event<float>& OnValueChanged() { return _onValueChangedListeners; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData&) override {}
  void Awake() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  float ClampValue(float value) const;
  void Set(float value, bool notify);
  int Axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
  bool Reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
  // The rectangle whose extent maps to the value range: the handle's or the fill's parent.
  RectTransform* TrackRect() const;
  void UpdateDrag(const Vector2& screenPosition);
  void UpdateVisuals();

  float _value = 0.0f;
  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  bool _wholeNumbers = false;
  Direction _direction = Direction::LeftToRight;
  Ref<RectTransform> _fillRect;
  Ref<RectTransform> _handleRect;
  Vector2 _dragOffset;
  Event<float> _onValueChangedListeners;
  PersistentValueCalls<float> _onValueChanged;
};

}  // namespace engine
