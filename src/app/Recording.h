#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/RecordingHead.h"
#include "app/ScriptEvent.h"

namespace app {

// A game recorded in a window, read back for a replay. The file is JSON Lines: the head
// (RecordingHead) on the first line, then one input event per line in the script format,
// "{"frames":N}" lines that say how far the game had got, and, when the recording was
// closed whole, "{"frames":N,"end":"..."}" with the number of frames the game ran.
//
// A recording cut off (the game was killed, the machine went down) has no end line and
// may end in half a line: it replays up to its last whole line.
class Recording {
 public:
  // An hour of dragging bees every second is a few megabytes.
  static constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;

  // Reads a recording; on a file that is no recording, or a line that is not one of its
  // lines, `error` names the file, the line and the problem and the recording is empty.
  static Recording Load(const std::string& path, std::string& error);
  static Recording Parse(const std::string& text, const std::string& sourceName, std::string& error);

  const RecordingHead& Head() const { return _head; }
  // The input, in file order.
  const std::vector<ScriptEvent>& Events() const { return _events; }
  // The frames a replay runs: those of the end line, or, for a recording cut off, up to
  // its last whole line.
  int64_t Frames() const { return _frames; }
  // True when the end line was there; otherwise `cutOffNote` says what was kept.
  bool ClosedWhole() const { return _closedWhole; }
  const std::string& CutOffNote() const { return _cutOffNote; }
  // How the recorded run ended ("quit", "window closed", "SIGTERM", ...).
  const std::string& EndReason() const { return _endReason; }

 private:
  std::string ParseLine(const std::string& line);

  RecordingHead _head;
  std::vector<ScriptEvent> _events;
  int64_t _frames = 0;
  bool _closedWhole = false;
  std::string _cutOffNote;
  std::string _endReason;
};

}  // namespace app
