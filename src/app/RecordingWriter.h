#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "app/RecordingHead.h"
#include "app/ScriptEvent.h"
#include "platform/input/InputObserver.h"

namespace app {

// Writes a recording (see Recording) as the game is played: every event a backend hands
// the input module goes down with the frame before which the game reads it. The file is
// flushed before each frame that has new input runs and every second of frames besides,
// so a crash or a kill keeps everything up to the last frame; Close writes the end line.
class RecordingWriter final : public engine::InputObserver {
 public:
  // How often a "frames" line notes how far the game got while nothing is played.
  static constexpr int64_t kProgressEveryFrames = 60;

  ~RecordingWriter() override;

  // Creates the file and writes the head; returns false with `error` set when it cannot.
  bool Open(const std::string& path, const RecordingHead& head, std::string& error);
  bool IsOpen() const { return _file != nullptr; }

  void OnInput(const engine::RawInputEvent& event) override;
  void OnText(std::string_view utf8) override;

  // Before a frame runs: its input is put on the disk first.
  void BeforeFrame();
  // After a frame: a "frames" line now and then.
  void AfterFrame(int64_t framesRun);
  // Writes the end line ("frames" run and why the game stopped) and closes the file.
  // Returns false, with a log line, when the file could not be written whole.
  bool Close(int64_t framesRun, const std::string& reason);

 private:
  void Write(const ScriptEvent& event);
  void WriteLine(const std::string& line);
  // Backends' pointer ids, numbered 0 (the mouse), 1, 2... as they first appear. A
  // number is never given to another id, so ids that matched still match in the replay.
  int FingerOf(int64_t pointerId);

  std::FILE* _file = nullptr;
  std::string _path;
  bool _failed = false;
  bool _unflushed = false;
  int64_t _lastNotedFrame = 0;
  std::map<int64_t, int> _fingers;
};

}  // namespace app
