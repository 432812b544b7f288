#pragma once

#include <array>
#include <cstddef>

#include "platform/core/Color.h"
#include "platform/core/Mathf.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

// The value a tween animates, whatever its type, as up to four floats: a float uses x,
// a Vector2 x and y, a Vector3 x, y and z, a Color r, g, b and a. Tweens interpolate the
// components one by one, so one tween type serves all four.
struct TweenValue {
  enum class Kind { Float, Vector2, Vector3, Color };

  std::array<float, 4> v{};

  static constexpr size_t Components(Kind kind) {
    switch (kind) {
      case Kind::Float:
        return 1;
      case Kind::Vector2:
        return 2;
      case Kind::Vector3:
        return 3;
      case Kind::Color:
        return 4;
    }
    return 4;
  }

  static constexpr TweenValue Of(float f) { return {{f, 0, 0, 0}}; }
  static constexpr TweenValue Of(const Vector2& p) { return {{p.x, p.y, 0, 0}}; }
  static constexpr TweenValue Of(const Vector3& p) { return {{p.x, p.y, p.z, 0}}; }
  static constexpr TweenValue Of(const Color& c) { return {{c.r, c.g, c.b, c.a}}; }

  constexpr float AsFloat() const { return v[0]; }
  constexpr Vector2 AsVector2() const { return {v[0], v[1]}; }
  constexpr Vector3 AsVector3() const { return {v[0], v[1], v[2]}; }
  constexpr Color AsColor() const { return {v[0], v[1], v[2], v[3]}; }

  constexpr TweenValue operator+(const TweenValue& o) const {
    return {{v[0] + o.v[0], v[1] + o.v[1], v[2] + o.v[2], v[3] + o.v[3]}};
  }
  constexpr TweenValue operator-(const TweenValue& o) const {
    return {{v[0] - o.v[0], v[1] - o.v[1], v[2] - o.v[2], v[3] - o.v[3]}};
  }
  constexpr TweenValue operator*(float s) const { return {{v[0] * s, v[1] * s, v[2] * s, v[3] * s}}; }

  // The same target reached by turning the short way round from `from`, per component.
  TweenValue ShortestTurnFrom(const TweenValue& from) const {
    TweenValue out;
    for (size_t i = 0; i < 4; ++i) out.v[i] = from.v[i] + Mathf::DeltaAngle(from.v[i], v[i]);
    return out;
  }
};

}  // namespace engine
