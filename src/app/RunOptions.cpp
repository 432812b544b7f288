/*
 * Reads a picture size by splitting the text at its first 'x' or 'X' and checking both sides.
 */
#include "app/RunOptions.h"

#include <charconv>

namespace app {

namespace {

// The number must fill the whole text: "866px" stops early and an empty side is an error.
bool ReadSide(std::string_view text, int& side) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, side);
  return error == std::errc() && stop == end;
}

}  // namespace

std::optional<RunOptions::ScreenSize> RunOptions::ParseScreenSize(std::string_view text, std::string& problem) {
  const size_t cross = text.find_first_of("xX");
  ScreenSize size;
  // The npos test comes first because npos + 1 wraps to 0.
  if (cross == std::string_view::npos || !ReadSide(text.substr(0, cross), size.width) ||
      !ReadSide(text.substr(cross + 1), size.height) || size.width < kMinScreenSide || size.width > kMaxScreenSide ||
      size.height < kMinScreenSide || size.height > kMaxScreenSide) {
    problem = "the screen size is WIDTHxHEIGHT in pixels, each from " + std::to_string(kMinScreenSide) + " to " +
              std::to_string(kMaxScreenSide) + " (such as 400x866), not \"" + std::string(text) + "\"";
    return std::nullopt;
  }
  problem.clear();
  return size;
}

}  // namespace app
