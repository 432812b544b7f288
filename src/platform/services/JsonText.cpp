#include "platform/services/JsonText.h"

#include <simdjson.h>

#include <algorithm>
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

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 character that starts at `at`, or 0 when the bytes there are
// not one (a stray or cut-off sequence, an overlong form, a surrogate, past U+10FFFF).
size_t CharacterLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0; };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  // The range the second byte must fall in, by the lead byte (RFC 3629's table).
  unsigned char low = 0x80, high = 0xBF;
  size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (!IsContinuation(byte(i))) return 0;
  return length;
}

// Lines and characters from 1, as an editor shows them, of the byte at `offset`.
JsonTextError ErrorAt(std::string_view text, size_t offset, const std::string& problem) {
  offset = std::min(offset, text.size());
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  size_t column = 1;
  for (size_t i = lineStart; i < offset; ++i) column += IsContinuation(static_cast<unsigned char>(text[i])) ? 0 : 1;
  return JsonTextError(line, column, problem);
}

std::string Hex(unsigned char byte) {
  constexpr char digits[] = "0123456789ABCDEF";
  return std::string("0x") + digits[byte >> 4] + digits[byte & 0xF];
}

}  // namespace

std::string_view JsonText::Checked(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int depth = 0;
  bool inString = false, escaped = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      const size_t length = CharacterLength(text, at);
      if (length == 0)
        throw ErrorAt(text, at,
                      "invalid UTF-8: the byte " + Hex(c) + " is not part of a character (save the file as UTF-8)");
      at += length - 1;
      escaped = false;
      continue;
    }
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth)
        throw ErrorAt(text, at,
                      "lists and objects are nested more than " + std::to_string(kMaxDepth) + " levels deep here");
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return text;
}

JsonTextError JsonText::Located(const nlohmann::json::exception& error, std::string_view text) {
  std::string what = error.what();
  // "[json.exception.parse_error.101] parse error at line 1, column 8: <the problem>"
  if (const size_t id = what.find("] "); what.starts_with("[json.exception.") && id != std::string::npos)
    what.erase(0, id + 2);
  size_t offset = text.size();
  if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
    if (const size_t place = what.find(": "); what.starts_with("parse error") && place != std::string::npos)
      what.erase(0, place + 2);
    // nlohmann counts the bytes read, the faulty one included.
    offset = parse->byte > 0 ? parse->byte - 1 : 0;
  } else if (const size_t open = what.find('\''), close = what.rfind('\''); open != std::string::npos && close > open) {
    // A number too large ("number overflow parsing '1e400'"): where it is first written.
    offset = std::min(text.find(std::string_view(what).substr(open + 1, close - open - 1)), text.size());
  }
  return ErrorAt(text, offset, what);
}

Json JsonText::Parse(std::string_view text) {
  const std::string_view checked = Checked(text);
  if (std::optional<Json> json = ParseFast(checked)) return std::move(*json);
  try {
    return Json::parse(checked);
  } catch (const Json::exception& error) {
    throw Located(error, checked);
  }
}

std::optional<Json> JsonText::TryParse(std::string_view text, std::string& problem) {
  try {
    problem.clear();
    return Parse(text);
  } catch (const JsonTextError& error) {
    problem = error.what();
    return std::nullopt;
  }
}

Json JsonText::ParseOrDiscard(std::string_view text) {
  std::string problem;
  std::optional<Json> json = TryParse(text, problem);
  return json ? std::move(*json) : Json(Json::value_t::discarded);
}

}  // namespace engine
