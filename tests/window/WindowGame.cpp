/*
 * Runs the game as a child process and drives it from outside through xdotool and Xlib. Start
 * forks and keeps the process id; FindWindow must then succeed before Click, Drag or RequestClose,
 * since they use the window id it stores. Wait collects the exit status and forgets the process
 * id, which tells Signal and the destructor that nothing is left to kill. The free functions at
 * the end follow the game's progress by rereading its recording.
 */
#include "WindowGame.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace window_test {

namespace {

void Pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace

WindowGame::WindowGame(std::string display, std::string logFile)
    : _display(std::move(display)), _logFile(std::move(logFile)) {}

WindowGame::~WindowGame() {
  // The id is -1 before Start and after a successful Wait. Passing -1 to kill would signal every
  // process this user may signal.
  if (_pid <= 0) return;
  kill(_pid, SIGKILL);
  int status = 0;
  waitpid(_pid, &status, 0);
}

void WindowGame::Start(const std::vector<std::string>& arguments) {
  _pid = fork();
  // The parent returns here, also when fork fails and leaves -1. Everything below runs in the
  // child, so the environment changes do not reach the test process.
  if (_pid != 0) return;
  setenv("DISPLAY", _display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Under the sanitizers, the X libraries' and video drivers' own leaks at exit are not
  // the game's; the same code's leaks are checked by every headless run.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  const int log = open(_logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(log, 1);
  dup2(log, 2);
  // execv needs an array of mutable pointers ending in null. The strings stay owned by
  // `arguments`, which lives until the program is replaced.
  std::vector<char*> argv{const_cast<char*>(HF_HONEYFLICK_EXE)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(HF_HONEYFLICK_EXE, argv.data());
  // Reached only if execv fails. _exit skips the exit handlers and buffered output copied from the
  // test process.
  _exit(127);
}

bool WindowGame::FindWindow(int seconds) {
  const std::string command = "DISPLAY=" + _display + " xdotool search --name '^Honey Flick$' 2>/dev/null";
  for (int i = 0; i < seconds * 10 && _window.empty(); ++i) {
    if (std::FILE* out = popen(command.c_str(), "r")) {
      char line[64] = {};
      // Only the first match is used; going through a number drops the newline.
      if (std::fgets(line, sizeof line, out)) _window = std::to_string(std::strtoull(line, nullptr, 10));
      pclose(out);
    }
    if (_window.empty()) Pause(100);
  }
  if (_window.empty()) return false;
  // Keys go to the window that has the focus; with no window manager, nobody gives it.
  Xdotool("windowfocus --sync " + _window);
  return true;
}

int WindowGame::Xdotool(const std::string& arguments) const {
  const int status = std::system(("DISPLAY=" + _display + " xdotool " + arguments).c_str());
  // std::system returns a wait status, not the exit code itself.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void WindowGame::Click(int x, int y) const {
  Xdotool("mousemove --window " + _window + " " + std::to_string(x) + " " + std::to_string(y));
  Pause(50);
  Xdotool("click 1");
}

void WindowGame::Drag(int fromX, int fromY, int toX, int toY, int steps) const {
  Xdotool("mousemove --window " + _window + " " + std::to_string(fromX) + " " + std::to_string(fromY));
  Xdotool("mousedown 1");
  for (int i = 1; i <= steps; ++i) {
    Pause(20);
    // Multiplying before dividing keeps the path even and ends it exactly on the target. From 20
    // to 430 in 12 steps, the first x is 20 + 410 / 12 = 54 and the last 430.
    const int x = fromX + (toX - fromX) * i / steps, y = fromY + (toY - fromY) * i / steps;
    Xdotool("mousemove --window " + _window + " " + std::to_string(x) + " " + std::to_string(y));
  }
  Xdotool("mouseup 1");
}

void WindowGame::Key(const std::string& name) const { Xdotool("key " + name); }

bool WindowGame::RequestClose() const {
  Display* display = XOpenDisplay(_display.c_str());
  if (display == nullptr) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(std::strtoull(_window.c_str(), nullptr, 10));
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // An empty event mask sends the event to the client that created the window. Success means only
  // that the request was sent; Wait tells whether the game ended.
  const Status sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XFlush(display);
  XCloseDisplay(display);
  return sent != 0;
}

void WindowGame::Signal(int signal) const {
  if (_pid > 0) kill(_pid, signal);
}

int WindowGame::Wait(int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    int status = 0;
    // WNOHANG makes this return 0 while the game runs, so the loop polls 20 times a second.
    if (waitpid(_pid, &status, WNOHANG) == _pid) {
      // Once collected, the id may be given to another process, so it must not be signalled again.
      _pid = -1;
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    }
    Pause(50);
  }
  return -1;
}

int64_t FramesRecorded(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  int64_t frames = 0;
  while (std::getline(in, line)) {
    // With exceptions off, a line still being written parses to a discarded value, which is no
    // object and is skipped.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object()) continue;
    for (const char* key : {"frame", "frames"})
      if (j.contains(key) && j[key].is_number_integer()) frames = std::max(frames, j[key].get<int64_t>());
  }
  return frames;
}

bool WaitForFrame(const std::string& path, int64_t frame, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    if (FramesRecorded(path) >= frame) return true;
    Pause(50);
  }
  return false;
}

}  // namespace window_test
