/*
 * Unpacks the picture bytes that a data: address carries inside itself. Bytes checks the scheme
 * through Is, splits the rest at the first comma, then decodes the payload as base64 or as
 * percent-escaped text.
 */
#include "platform/web/litehtml/DataUri.h"

#include <algorithm>
#include <cctype>

#include "platform/services/Base64.h"
#include "platform/services/Url.h"

namespace engine {

bool DataUri::Is(std::string_view uri) {
  return uri.size() >= 5 && std::equal(uri.begin(), uri.begin() + 5, "data:", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

std::string DataUri::Bytes(std::string_view uri) {
  if (!Is(uri)) return {};
  const size_t comma = uri.find(',');
  if (comma == std::string_view::npos) return {};
  const std::string_view header = uri.substr(5, comma - 5);
  const std::string_view payload = uri.substr(comma + 1);
  // The cap applies to the encoded text, 512 KiB, so an oversized payload is dropped before any
  // decoding copies it.
  if (payload.size() > kMaxBytes * 2) return {};
  if (header.size() >= 7 && header.substr(header.size() - 7) == ";base64") {
    const auto bytes = Base64::Decode(payload);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }
  // In a data: address "+" is itself, not a space as in a query.
  std::string escaped;
  escaped.reserve(payload.size());
  for (char c : payload) escaped += c == '+' ? std::string("%2B") : std::string(1, c);
  return Url::Unescape(escaped).value_or(std::string());
}

}  // namespace engine
