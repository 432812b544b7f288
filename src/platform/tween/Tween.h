#pragma once

#include "platform/tween/TweenAccessor.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

// A handle on one tween of one property (see Tweens for the ways to make one).
class Tween final : public TweenHandle<Tween> {
 public:
  using TweenHandle::TweenHandle;

  // Treats the end value as an offset from the value the tween starts from.
  Tween& SetRelative(bool relative = true);
  // Starts from this value instead of the property's value when the tween begins; the
  // type must be the tween's own.
  template <Tweenable T>
  Tween& From(const T& value) {
    ApplyFrom(TweenValue::Of(value), KindOf<T>());
    return *this;
  }

 private:
  template <class T>
  static constexpr TweenValue::Kind KindOf() {
    if constexpr (std::same_as<T, float>)
      return TweenValue::Kind::Float;
    else if constexpr (std::same_as<T, Vector2>)
      return TweenValue::Kind::Vector2;
    else if constexpr (std::same_as<T, Vector3>)
      return TweenValue::Kind::Vector3;
    else
      return TweenValue::Kind::Color;
  }
  void ApplyFrom(const TweenValue& value, TweenValue::Kind kind);
};

}  // namespace engine
