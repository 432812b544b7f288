#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The parts of a web address a request's rules look at.
class HttpAddress {
 public:
  // nullopt when the text is not "scheme://host[:port][/...]".
  static std::optional<HttpAddress> Parse(std::string_view url);

  // The address may be fetched: https, or http to this machine. When not, `reason` says why.
  static bool IsFetchable(std::string_view url, std::string& reason);

  // A host under .invalid: a placeholder address, never looked up.
  static bool IsPlaceholder(std::string_view url);

  const std::string& Scheme() const { return _scheme; }  // lower-cased
  const std::string& Host() const { return _host; }      // lower-cased, no brackets
  bool IsLoopbackHost() const;

 private:
  std::string _scheme;
  std::string _host;
};

}  // namespace engine
