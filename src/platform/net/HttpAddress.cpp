/*
 * Splits a web address into a lower-cased scheme and host and decides from the text alone, with no
 * name lookup, whether it may be fetched. Both static checks go through Parse, so text it rejects
 * is neither a placeholder nor fetchable. Login, port and path are dropped on the way, and no rule
 * here looks at them.
 */
#include "platform/net/HttpAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}
}  // namespace

std::optional<HttpAddress> HttpAddress::Parse(std::string_view url) {
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd == 0) return std::nullopt;
  HttpAddress address;
  address._scheme = Lower(url.substr(0, schemeEnd));
  std::string_view rest = url.substr(schemeEnd + 3);
  // Cut before looking for '@' or ':', which may also stand in a path or query: "u@Host:80/a:b@c"
  // becomes "u@Host:80" here, then "Host:80", then "host".
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // Credentials before the host are not part of it.
  if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  if (!rest.empty() && rest.front() == '[') {
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    address._host = Lower(rest.substr(1, close - 1));
  } else {
    address._host = Lower(rest.substr(0, rest.find(':')));
  }
  if (address._host.empty()) return std::nullopt;
  return address;
}

bool HttpAddress::IsLoopbackHost() const {
  if (_host == "localhost") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, _host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, _host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

bool HttpAddress::IsPlaceholder(std::string_view url) {
  const std::optional<HttpAddress> address = Parse(url);
  // The leading dot keeps a name such as "notinvalid" from matching.
  return address && (address->Host() == "invalid" || address->Host().ends_with(".invalid"));
}

bool HttpAddress::IsFetchable(std::string_view url, std::string& reason) {
  const std::optional<HttpAddress> address = Parse(url);
  if (!address) {
    reason = "it is not a web address";
    return false;
  }
  // Names under .invalid never resolve anywhere: no lookup is started for them.
  if (IsPlaceholder(url)) {
    reason = "the host " + address->Host() + " is a placeholder that has no address";
    return false;
  }
  if (address->Scheme() == "https") return true;
  if (address->Scheme() == "http" && address->IsLoopbackHost()) return true;
  reason = address->Scheme() == "http" ? "only https is fetched from another machine"
                                       : "the scheme \"" + address->Scheme() + "\" is not fetched";
  return false;
}

}  // namespace engine
