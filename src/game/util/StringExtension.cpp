/*
 * Strips, cuts and parses text held as UTF-8 bytes, returning new values and leaving the input
 * untouched. The two cutting methods differ only in their search direction and share KeepThrough
 * for the rest.
 */
#include "game/util/StringExtension.h"

#include <array>
#include <charconv>

namespace game {

namespace {

// UTF-8 encodings of the Unicode whitespace characters beyond ASCII.
constexpr std::array<std::string_view, 19> kUnicodeSpaces{
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

// Fixed comparisons do not depend on the locale and accept negative char values, which
// std::isspace does not.
bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The byte length of the Unicode space that starts at `at`, or 0.
size_t UnicodeSpaceLength(std::string_view str, size_t at) {
  const std::string_view rest = str.substr(at);
  for (std::string_view space : kUnicodeSpaces)
    if (rest.starts_with(space)) return space.size();
  return 0;
}

// For "a-b-c" and "-", a first match at 1 keeps "a-" and a last match at 3 keeps "a-b-".
std::string KeepThrough(std::string_view str, size_t found, size_t length) {
  if (found == std::string_view::npos || found == 0) return std::string(str);
  return std::string(str.substr(0, found + length));
}

}  // namespace

std::string StringExtension::RemoveWhiteSpaces(std::string_view str) {
  std::string result;
  result.reserve(str.size());
  for (size_t i = 0; i < str.size();) {
    if (IsAsciiSpace(str[i])) {
      ++i;
      continue;
    }
    // 0xC2 is the lowest lead byte of a multi-byte UTF-8 character, so plain ASCII and
    // continuation bytes skip the table search. The cast matters where char is signed, as such
    // bytes would compare as negative.
    const bool mayStartUnicodeSpace = static_cast<unsigned char>(str[i]) >= 0xC2;
    if (const size_t length = mayStartUnicodeSpace ? UnicodeSpaceLength(str, i) : 0; length > 0) {
      i += length;
      continue;
    }
    result.push_back(str[i++]);
  }
  return result;
}

std::string StringExtension::RemoveSpecialCharacters(std::string_view str) {
  std::string result;
  result.reserve(str.size());
  for (char c : str)
    if (c != '\n' && c != '\r' && c != '\t') result.push_back(c);
  return result;
}

std::string StringExtension::RemoveEverythingAfterFirst(std::string_view str, std::string_view input) {
  return KeepThrough(str, str.find(input), input.size());
}

std::string StringExtension::RemoveEverythingAfterLast(std::string_view str, std::string_view input) {
  return KeepThrough(str, str.rfind(input), input.size());
}

std::optional<int> StringExtension::TryParseInt(std::string_view str) {
  int value = 0;
  const char* end = str.data() + str.size();
  const auto [stop, error] = std::from_chars(str.data(), end, value);
  // from_chars stops at the first character it can't use, so "12a" yields 12 with stop short of
  // the end and is turned down here. A number too large for int is reported through error.
  if (str.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace game
