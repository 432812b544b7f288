/*
 * Stores colour keys in time order and finds the colour at a time by scanning for the pair of keys
 * around it.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace engine {

void Gradient::SetKeys(std::vector<ColorKey> keys) {
  for (ColorKey& key : keys) key.time = std::clamp(key.time, 0.0f, 1.0f);
  // Evaluate relies on this order. Being stable, the sort keeps keys of equal time as given, which
  // makes a hard colour step.
  std::stable_sort(keys.begin(), keys.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
  _keys = std::move(keys);
}

Color Gradient::Evaluate(float time) const {
  if (_keys.empty()) return Color::White();
  time = std::clamp(time, 0.0f, 1.0f);
  if (time <= _keys.front().time) return _keys.front().color;
  for (size_t i = 1; i < _keys.size(); ++i) {
    const ColorKey& next = _keys[i];
    if (time > next.time) continue;
    const ColorKey& previous = _keys[i - 1];
    const float span = next.time - previous.time;
    // Keys at 0.2 and 0.6 with time 0.3 blend by 0.1 / 0.4 = 0.25.
    return span <= 0.0f ? next.color : Color::Lerp(previous.color, next.color, (time - previous.time) / span);
  }
  return _keys.back().color;
}

}  // namespace engine
