#pragma once

#include <initializer_list>
#include <vector>

#include <boost/describe/class.hpp>

#include "platform/core/Color.h"

namespace engine {

// A colour that changes along 0..1: colour keys (colour with opacity, at a time), blended
// linearly between neighbouring keys and held before the first and after the last.
// With no keys it is white.
class Gradient {
 public:
  struct ColorKey {
    Color color;
    float time = 0.0f;
    BOOST_DESCRIBE_CLASS(ColorKey, (), (time, color), (), ())
  };

  Gradient() = default;
  Gradient(std::initializer_list<ColorKey> keys) { SetKeys(keys); }
  // Two keys: `from` at 0 and `to` at 1.
  static Gradient Between(const Color& from, const Color& to) { return {{from, 0.0f}, {to, 1.0f}}; }

  // Keys are kept sorted by time, clamped into 0..1.
  void SetKeys(std::initializer_list<ColorKey> keys) { SetKeys(std::vector<ColorKey>(keys)); }
  void SetKeys(std::vector<ColorKey> keys);
  const std::vector<ColorKey>& Keys() const { return _keys; }

  Color Evaluate(float time) const;

 private:
  std::vector<ColorKey> _keys;
};

}  // namespace engine
