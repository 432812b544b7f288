#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace window_test {

// The real honeyflick program in a window on an X display, driven the way a player
// drives it: real X pointer and key events through xdotool, and the close request a
// window manager sends when the window's close button is pressed.
class WindowGame {
 public:
  WindowGame(std::string display, std::string logFile);
  ~WindowGame();  // a game still running is killed

  void Start(const std::vector<std::string>& arguments);
  // Waits for the game's window; false after `seconds`.
  bool FindWindow(int seconds = 60);
  // Runs `xdotool <arguments>` on the display; returns its exit code.
  int Xdotool(const std::string& arguments) const;
  // Presses the left button at (x, y) of the window (points from its top-left corner).
  void Click(int x, int y) const;
  // Holds the left button from one point to the other over `steps` moves.
  void Drag(int fromX, int fromY, int toX, int toY, int steps) const;
  void Key(const std::string& name) const;
  // WM_DELETE_WINDOW, as a window manager sends for the close button.
  bool RequestClose() const;
  void Signal(int signal) const;
  // The exit code (128 + the signal for a killed game), or -1 after `seconds`.
  int Wait(int seconds = 60);

 private:
  std::string _display;
  std::string _logFile;
  std::string _window;
  pid_t _pid = -1;
};

// How far a recording that is being written has got: the highest frame it names.
int64_t FramesRecorded(const std::string& path);
// Waits until the recording names `frame`; false after `seconds`.
bool WaitForFrame(const std::string& path, int64_t frame, int seconds = 60);

}  // namespace window_test
