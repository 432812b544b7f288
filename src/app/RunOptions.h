#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/world/GameController.h"
#include "platform/services/Application.h"
#include "platform/services/null/DesktopAdNetwork.h"

namespace app {

// How the game was asked to run, from the command line.
struct RunOptions {
  // --fixed-dt accepts frame times from a tenth of a millisecond to ten seconds: the
  // game stays steady far beyond both ends of what a device shows (a two-second frame
  // after a stall works), and nothing smaller or larger means anything to play.
  static constexpr double kMinFrameTime = 0.0001;
  static constexpr double kMaxFrameTime = 10.0;

  // --window-size accepts pictures from a postage stamp to a large desktop.
  static constexpr int kMinScreenSide = 16;
  static constexpr int kMaxScreenSide = 8192;
  struct ScreenSize {
    int width = 0;
    int height = 0;
  };

  bool headless = false;
  bool debugOverlay = false;      // show the debug overlay whatever debug.json says
  std::string dataDir;            // private data folder; empty = the platform's own
  std::optional<uint32_t> seed;   // global random seed
  std::optional<double> fixedDt;  // seconds per frame; headless default 1/60
  std::optional<int64_t> frames;  // stop after this many frames
  std::string scriptFile;         // timed input events
  std::string dumpFile;           // state snapshot written when the run ends
  std::string screenshotFile;     // last frame as PNG
  std::string startScene = "Loading";
  // The window's or the headless picture's size in pixels; none = the size the window
  // had when the game last closed, or the size the game is laid out for.
  std::optional<ScreenSize> windowSize;
  std::string assetsDir;   // overrides where assets are found
  std::string recordFile;  // the game played in the window, recorded into this file
  std::string replayFile;  // a recording played again
  // Replaces the game scene's build type (a debug build skips the age gate).
  std::optional<game::GameController::BuildType> buildType;
  // The desktop ad stand-in's fill (--ads); by the build type when not given.
  std::optional<engine::DesktopAdNetwork::Fill> ads;
  // The network as the game sees it (--network), instead of the machine's.
  std::optional<engine::Application::NetworkReachability> network;

  // "WxH" (such as "400x866") read into a size, or why it is none.
  static std::optional<ScreenSize> ParseScreenSize(std::string_view text, std::string& problem);

  double FrameTime() const { return fixedDt.value_or(1.0 / 60.0); }
};

}  // namespace app
