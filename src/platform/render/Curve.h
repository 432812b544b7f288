#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <boost/describe/class.hpp>

namespace engine {

// A number that changes along 0..1, given by keys and blended linearly between them
// (held before the first key and after the last). With no keys it is 1.
class Curve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 1.0f;
    BOOST_DESCRIBE_CLASS(Key, (), (time, value), (), ())
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : _keys(keys) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  }
  static Curve Linear(float from, float to) { return {{0.0f, from}, {1.0f, to}}; }

  // Adds a key in time order.
  void AddKey(const Key& key) {
    _keys.insert(
        std::upper_bound(_keys.begin(), _keys.end(), key, [](const Key& a, const Key& b) { return a.time < b.time; }),
        key);
  }
  const std::vector<Key>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }

  float Evaluate(float time) const {
    if (_keys.empty()) return 1.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    for (size_t i = 1; i < _keys.size(); ++i) {
      const Key& next = _keys[i];
      if (time > next.time) continue;
      const Key& previous = _keys[i - 1];
      const float span = next.time - previous.time;
      return span <= 0.0f ? next.value : previous.value + (next.value - previous.value) * (time - previous.time) / span;
    }
    return _keys.back().value;
  }

  float MaxValue() const {
    float best = _keys.empty() ? 1.0f : _keys.front().value;
    for (const Key& key : _keys) best = std::max(best, key.value);
    return best;
  }

 private:
  std::vector<Key> _keys;
};

}  // namespace engine
