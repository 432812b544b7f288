#include "game/util/ColorExtension.h"

#include <array>
#include <cmath>
#include <optional>

namespace game {

namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Channels 0..255 from the digits after "#": one digit a channel (doubled, so "F" reads
// as FF) for 3 or 4 digits, two digits a channel for 6 or 8.
std::optional<std::array<int, 4>> ParseChannels(std::string_view digits) {
  const bool shortForm = digits.size() == 3 || digits.size() == 4;
  const bool longForm = digits.size() == 6 || digits.size() == 8;
  const size_t perChannel = shortForm ? 1 : longForm ? 2 : 0;
  if (perChannel == 0) return std::nullopt;
  std::array<int, 4> channels{0, 0, 0, 255};
  for (size_t channel = 0; channel * perChannel < digits.size(); ++channel) {
    int value = 0;
    for (size_t i = 0; i < perChannel; ++i) {
      const std::optional<int> digit = HexDigit(digits[channel * perChannel + i]);
      if (!digit) return std::nullopt;
      value = value * 16 + *digit;
    }
    channels[channel] = perChannel == 1 ? value * 17 : value;
  }
  return channels;
}

int ToByte(float channel) {
  const float scaled = channel * 255.0f;
  if (!(scaled > 0.0f)) return 0;  // also NaN
  if (scaled >= 255.0f) return 255;
  return static_cast<int>(std::nearbyint(scaled));  // the default rounding mode sends halves to even
}

}  // namespace

engine::Color ColorExtension::HexToColor(std::string_view hex) {
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "#" + std::string at -O3.
  std::string text;
  if (hex.find('#') == std::string_view::npos) text.push_back('#');
  text.append(hex);
  if (text.front() != '#') return engine::Color::Clear();
  const std::optional<std::array<int, 4>> channels = ParseChannels(std::string_view(text).substr(1));
  if (!channels) return engine::Color::Clear();
  const auto& [r, g, b, a] = *channels;
  return RGBToColor(r, g, b, static_cast<float>(a) / 255.0f);
}

std::string ColorExtension::ColorToHex(const engine::Color& colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(8);
  for (float channel : {colour.r, colour.g, colour.b, colour.a}) {
    const int byte = ToByte(channel);
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0xF]);
  }
  return hex;
}

}  // namespace game
