#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Strict UTF-8, as the Unicode standard defines it: overlong forms ("C0 AF" for "/"),
// surrogates ("ED A0 80") and values past U+10FFFF ("F7 BF BF BF") are no characters.
// Each broken stretch reads as one U+FFFD REPLACEMENT CHARACTER (the standard's
// "maximal subpart" rule), so text from a keyboard, a script or a file can be shown,
// stored and written as JSON whatever bytes it came as.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Reads the character at `i` and moves `i` past it (at least one byte).
  static char32_t Next(std::string_view text, size_t& i);
  static void Append(std::string& out, char32_t c);
  // The text with every broken stretch replaced by U+FFFD.
  static std::string Sanitize(std::string_view text);
};

}  // namespace engine
