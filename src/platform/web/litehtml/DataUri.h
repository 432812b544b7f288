#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A picture written into a page: "data:image/png;base64,..." or, escaped,
// "data:image/svg+xml,%3Csvg...".
class DataUri {
 public:
  static constexpr size_t kMaxBytes = 256 * 1024;

  static bool Is(std::string_view uri);
  // The bytes it carries; empty when it is not one, does not decode or is too large.
  static std::string Bytes(std::string_view uri);
};

}  // namespace engine
