#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Escaping text for the query of a web address.
class Url {
 public:
  // Letters, digits and "-_.~" stay; a space becomes "+"; every other byte of the text
  // (UTF-8) becomes "%" and two lower-case hexadecimal digits: "a+b/c=" -> "a%2bb%2fc%3d".
  static std::string Escape(std::string_view text);
  // The reverse: "+" becomes a space, "%xx" (either case) its byte. nullopt for a "%"
  // not followed by two hexadecimal digits.
  static std::optional<std::string> Unescape(std::string_view text);
};

}  // namespace engine
