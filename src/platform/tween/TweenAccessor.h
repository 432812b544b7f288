#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <variant>

#include "platform/tween/TweenValue.h"

namespace engine {

// The value types a tween can animate.
template <class T>
concept Tweenable =
    std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>;

// How a tween reads and writes the property it animates: a typed getter and setter
// (small lambdas, such as one capturing a component pointer, are stored without a trip
// to the heap).
class TweenAccessor {
 public:
  template <class T>
  using Getter = std::function<T()>;
  template <class T>
  using Setter = std::function<void(T)>;

  template <Tweenable T>
  void Bind(Getter<T> getter, Setter<T> setter) {
    _access.template emplace<Access<T>>(Access<T>{std::move(getter), std::move(setter)});
  }
  void Clear() { _access.template emplace<std::monostate>(); }
  bool Bound() const { return _access.index() != 0; }

  TweenValue::Kind Kind() const {
    switch (_access.index()) {
      case 1:
        return TweenValue::Kind::Float;
      case 2:
        return TweenValue::Kind::Vector2;
      case 3:
        return TweenValue::Kind::Vector3;
      default:
        return TweenValue::Kind::Color;
    }
  }

  TweenValue Read() const {
    if (auto* a = std::get_if<Access<float>>(&_access)) return TweenValue::Of(a->get());
    if (auto* a = std::get_if<Access<Vector2>>(&_access)) return TweenValue::Of(a->get());
    if (auto* a = std::get_if<Access<Vector3>>(&_access)) return TweenValue::Of(a->get());
    if (auto* a = std::get_if<Access<Color>>(&_access)) return TweenValue::Of(a->get());
    return {};
  }

  void Write(const TweenValue& value) const {
    if (auto* a = std::get_if<Access<float>>(&_access))
      a->set(value.AsFloat());
    else if (auto* a = std::get_if<Access<Vector2>>(&_access))
      a->set(value.AsVector2());
    else if (auto* a = std::get_if<Access<Vector3>>(&_access))
      a->set(value.AsVector3());
    else if (auto* a = std::get_if<Access<Color>>(&_access))
      a->set(value.AsColor());
  }

 private:
  template <class T>
  struct Access {
    Getter<T> get;
    Setter<T> set;
  };
  std::variant<std::monostate, Access<float>, Access<Vector2>, Access<Vector3>, Access<Color>> _access;
};

}  // namespace engine
