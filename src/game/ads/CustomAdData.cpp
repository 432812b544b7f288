/*
 * Turns the feed's answer into an action and a body by capitalising the quoted keys in the raw
 * text, parsing it and reading both members, with a reason given when any step fails.
 */
#include "game/ads/CustomAdData.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// The search resumes after the inserted text, so a replacement is not scanned again. The text
// sought must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// A member's text; false when it is there but not a text.
bool ReadText(const nlohmann::json& object, const char* key, std::string& out, std::string& error) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) {
    error = std::string("its \"") + key + "\" is not a text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

}  // namespace

std::string CustomAdData::WithCapitalKeys(std::string_view answer) {
  std::string text(answer);
  ReplaceAll(text, "\"action\"", "\"Action\"");
  ReplaceAll(text, "\"body\"", "\"Body\"");
  return text;
}

std::optional<CustomAdData> CustomAdData::Read(std::string_view answer, std::string& error) {
  // The last argument turns parse exceptions off; malformed text comes back as a discarded value,
  // tested next.
  const nlohmann::json json = nlohmann::json::parse(WithCapitalKeys(answer), nullptr, false);
  if (json.is_discarded()) {
    error = "it is not JSON";
    return std::nullopt;
  }
  if (!json.is_object()) {
    error = "it is not a JSON object";
    return std::nullopt;
  }
  CustomAdData data;
  if (!ReadText(json, "Action", data.Action, error) || !ReadText(json, "Body", data.Body, error)) return std::nullopt;
  return data;
}

}  // namespace game
