#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/RenderDevice.h"
#include "platform/services/CalendarClock.h"

namespace app {

// The first line of a recording: everything a replay needs besides the input, so the
// file alone reproduces the game. The run's seed, frame time and first scene; the size
// and density of the picture the touches were made on; whether the internet was there (a recording
// keeps the answer of its start for the whole run); the build type the command line
// chose, if any; the day it was played on (the age gate reckons with it); and the files
// of the data folder (the save) as they were when the game started.
struct RecordingHead {
  static constexpr const char* kMagic = "Honey Flick";
  // What a recording may carry of the data folder: the save and the log are a few
  // kilobytes; anything larger is not the game's.
  static constexpr size_t kMaxDataFileBytes = 1024 * 1024;
  static constexpr size_t kMaxDataBytes = 4 * 1024 * 1024;
  // A recording of a larger screen is refused: the game draws no larger picture.
  static constexpr int kMaxScreenSide = engine::RenderDevice::kMaxPictureSide;
  static constexpr int kMaxDpi = 10000;

  struct DataFile {
    std::string name;  // a plain file name, no folders
    std::string bytes;
  };

  std::string version;  // of the game that recorded it
  uint32_t seed = 0;
  double frameTime = 1.0 / 60.0;
  std::string scene;
  int screenWidth = 0;
  int screenHeight = 0;
  float screenDpi = 0;  // 0: not recorded (the replay's display says)
  bool internetReachable = true;
  std::string buildType;  // empty: the scene's own
  std::optional<engine::CalendarDate> today;
  std::vector<DataFile> data;

  nlohmann::ordered_json ToJson() const;
  // Reads a head written by ToJson; returns "" or the problem found.
  static std::string Parse(const nlohmann::json& json, RecordingHead& head);
  // A name the replay may write in its data folder: letters, digits, '.', '_', '-',
  // not starting with '.', so never a path outside it.
  static bool IsPlainFileName(const std::string& name);
};

}  // namespace app
