#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// SHA-256 digests (OpenSSL's libcrypto inside, without its set-up).
class Sha256 {
 public:
  using Digest = std::array<uint8_t, 32>;
  static Digest Of(std::span<const uint8_t> bytes);
  static Digest Of(std::string_view text);
  // The digest of the text's bytes (UTF-8 for the game's texts) as 64 lower-case
  // hexadecimal digits.
  static std::string Hex(std::string_view text);
  // The same digits into `hex`, in the room it has (a string that held a digest before
  // takes the next one without asking the heap).
  static void HexInto(std::string_view text, std::string& hex);
  static std::string ToHex(const Digest& digest);
};

}  // namespace engine
