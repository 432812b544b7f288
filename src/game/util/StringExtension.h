#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Clean-up of texts (UTF-8).
class StringExtension {
 public:
  // Removes every whitespace character: ASCII spaces, tabs and line breaks, and the
  // Unicode space separators (no-break space, ideographic space and the like).
  static std::string RemoveWhiteSpaces(std::string_view str);
  // Removes every line feed, carriage return and tab.
  static std::string RemoveSpecialCharacters(std::string_view str);
  // Keeps the text up to and including the first occurrence of `input`. The text comes
  // back unchanged when `input` is missing or stands only at the very start.
  static std::string RemoveEverythingAfterFirst(std::string_view str, std::string_view input);
  // The same with the last occurrence of `input`.
  static std::string RemoveEverythingAfterLast(std::string_view str, std::string_view input);

  // The whole text as a whole number: an optional "-" and digits, nothing else, within
  // the range of int; nullopt otherwise ("", "+3", " 7", "1e3", "99999999999").
  static std::optional<int> TryParseInt(std::string_view str);

  static bool IsNullOrEmpty(const std::string* str) { return str == nullptr || str->empty(); }
  static bool IsNullOrEmpty(const char* str) { return str == nullptr || *str == '\0'; }
  static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
};

}  // namespace game
