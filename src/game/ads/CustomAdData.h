#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The house-ad server's answer: what to do with the banner slot and the ad's HTML.
struct CustomAdData {
  std::string Action;
  std::string Body;

  // Reads the answer's text. The server may write its keys "action" and "body": every
  // such quoted key name reads as "Action" and "Body". A member that is missing reads
  // as empty. nullopt, with `error` saying why, when the text is not a JSON object or
  // either member is there but not a text.
  static std::optional<CustomAdData> Read(std::string_view answer, std::string& error);

  // Every quoted "action" written "Action", and "body" "Body".
  static std::string WithCapitalKeys(std::string_view answer);
};

}  // namespace game
