#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FramePacer.h"
#include "app/Recording.h"
#include "app/RecordingWriter.h"
#include "app/RunOptions.h"
#include "app/Script.h"
#include "platform/headless/ScriptedInput.h"

namespace engine {
class Engine;
}  // namespace engine

namespace app {

class RecordedDataFolder;

// The game as a program: sets up the engine and its modules, the scenes and the
// platform (a window, or nothing when headless), then runs frames until the player
// quits or the asked-for number of frames has run.
class GameApp {
 public:
  explicit GameApp(RunOptions options);
  ~GameApp();

  // Returns the process exit code: 0 when the run did all it was asked; 1 when it
  // could not start, met a designer's mistake or could not write an asked-for output
  // (each named on the standard error stream); 128 + the signal after SIGTERM or SIGINT.
  int Run();

 private:
  int RunFrames();
  bool SetUp();
  bool OpenScreen();
  std::optional<RunOptions::ScreenSize> ScreenSizeToOpen() const;
  void KeepWindowSize() const;
  bool IsLastFrame() const;
  void WaitForTargetFrameRate();
  void RunFrame(double frameTime);
  bool PumpWindowEvents();
  void PlayScriptEvents();
  void PlayScriptEvent(const ScriptEvent& event);
  int FinishRun();
  bool LoadReplay();
  void StartReplay();
  bool StartRecording();

  RunOptions _options;
  Script _script;
  engine::ScriptedInput _scriptedInput;  // the script's (or the replay's) touches, keys and text
  std::unique_ptr<Recording> _replay;
  std::unique_ptr<RecordedDataFolder> _replayData;
  RecordingWriter _recorder;
  std::string _stopReason = "quit";  // why the run loop ended, for the recording's end line
  std::unique_ptr<engine::Engine> _engine;
  FramePacer _pacer;
  bool _finalScreenshotRequested = false;
  bool _sceneRefused = false;
  std::vector<std::string> _unwritten;  // outputs asked for that could not be written
};

}  // namespace app
