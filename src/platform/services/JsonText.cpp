#include "platform/services/JsonText.h"

#include <simdjson.h>

#include <optional>
#include <string>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using simdjson::dom::element;
using simdjson::dom::element_type;

Json Build(element value) {
  switch (value.type()) {
    case element_type::OBJECT: {
      const simdjson::dom::object members(value);
      Json object = Json::object();
      // Room for every member at once: growing the list one member at a time would copy
      // every member built so far, whole subtrees included, as its keys cannot be moved.
      object.get_ref<Json::object_t&>().reserve(members.size());
      // operator[], as nlohmann's own parser: a repeated key keeps its first place and its
      // last value.
      for (const simdjson::dom::key_value_pair member : members) object[std::string(member.key)] = Build(member.value);
      return object;
    }
    case element_type::ARRAY: {
      const simdjson::dom::array items(value);
      Json array = Json::array();
      array.get_ref<Json::array_t&>().reserve(items.size());
      for (const element item : items) array.push_back(Build(item));
      return array;
    }
    case element_type::INT64: {
      // nlohmann keeps a whole number without a sign as unsigned.
      const int64_t number = value.get_int64().value_unsafe();
      return number >= 0 ? Json(static_cast<uint64_t>(number)) : Json(number);
    }
    case element_type::UINT64:
      return Json(value.get_uint64().value_unsafe());
    case element_type::DOUBLE:
      return Json(value.get_double().value_unsafe());
    case element_type::STRING:
      return Json(std::string(value.get_string().value_unsafe()));
    case element_type::BOOL:
      return Json(value.get_bool().value_unsafe());
    case element_type::NULL_VALUE:
      return Json(nullptr);
  }
  return Json();
}

bool HasUnicodeEscape(std::string_view text) {
  for (size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at + 2))
    if (at + 1 < text.size() && text[at + 1] == 'u') return true;
  return false;
}

// "-0" as a whole number, which nlohmann keeps as a signed zero and simdjson as a plain 0
// (found in strings too, which only costs the fast path).
bool HasNegativeWholeZero(std::string_view text) {
  for (size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
    const char next = at + 2 < text.size() ? text[at + 2] : ' ';
    if (next != '.' && next != 'e' && next != 'E' && (next < '0' || next > '9')) return true;
  }
  return false;
}

// The tree when simdjson reads the text, else nothing (nlohmann then has the last word).
std::optional<Json> ParseFast(std::string_view text) {
  if (HasUnicodeEscape(text) || HasNegativeWholeZero(text)) return std::nullopt;
  // One parser a thread, so its buffers serve every file read after the first.
  thread_local simdjson::dom::parser parser;
  element root;
  if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
  return Build(root);
}

}  // namespace

Json JsonText::Parse(std::string_view text) {
  if (std::optional<Json> json = ParseFast(text)) return std::move(*json);
  return Json::parse(text);
}

Json JsonText::ParseOrDiscard(std::string_view text) {
  if (std::optional<Json> json = ParseFast(text)) return std::move(*json);
  return Json::parse(text, nullptr, false);
}

}  // namespace engine
