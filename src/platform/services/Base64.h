#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 with "=" padding (OpenSSL's libcrypto inside).
class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  static std::string Encode(std::string_view text);
  // Whitespace is skipped; anything else that is not Base64 (a wrong character, a
  // length that is not a multiple of four, padding in the middle) gives nullopt.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
