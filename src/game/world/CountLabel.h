#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace game {

// A label with its "{0}" replaced by a number, built on the stack: the goal labels are
// refreshed every frame of the tutorial, without a heap allocation.
class CountLabel {
 public:
  CountLabel(std::string_view pattern, int count) {
    const size_t at = pattern.find("{0}");
    Append(pattern.substr(0, at));
    if (at == std::string_view::npos) return;
    const std::to_chars_result written = std::to_chars(_text.data() + _length, _text.data() + _text.size(), count);
    if (written.ec == std::errc{}) _length = static_cast<size_t>(written.ptr - _text.data());
    Append(pattern.substr(at + 3));
  }
  std::string_view Text() const { return {_text.data(), _length}; }

 private:
  void Append(std::string_view part) {
    const size_t room = std::min(part.size(), _text.size() - _length);
    part.copy(_text.data() + _length, room);
    _length += room;
  }

  std::array<char, 160> _text{};
  size_t _length = 0;
};

}  // namespace game
