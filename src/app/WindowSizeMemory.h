#pragma once

#include <filesystem>
#include <optional>

#include "app/RunOptions.h"

namespace app {

// The window's size kept between runs: written when a windowed game closes, read when
// the next one opens (unless --window-size says otherwise). It lives beside the save in
// the private data folder, as "Window.json", and is no part of the save.
class WindowSizeMemory {
 public:
  static constexpr const char* kFileName = "Window.json";

  // The size kept in that folder; none when there is no file, or (with a log line) when
  // the file holds no usable size.
  static std::optional<RunOptions::ScreenSize> Load(const std::filesystem::path& folder);
  // False, with a log line, when the file cannot be written.
  static bool Save(const std::filesystem::path& folder, const RunOptions::ScreenSize& size);
};

}  // namespace app
