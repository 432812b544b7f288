/*
 * Starts Xvfb as a child and learns its display number through a pipe. The constructor leaves
 * either a name or a problem, and the destructor stops and collects the child.
 */
#include "XvfbDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace window_test {

XvfbDisplay::XvfbDisplay() {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    _problem = "no pipe for Xvfb";
    return;
  }
  _pid = fork();
  if (_pid == 0) {
    close(pipeFds[0]);
    const std::string fd = std::to_string(pipeFds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x960x24",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's copy of the write end closed, an Xvfb that dies early ends the read at once
  // instead of using up the 20-second poll.
  close(pipeFds[1]);
  // Xvfb writes the display number once it takes connections.
  std::string number;
  pollfd wait{pipeFds[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 20000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  if (number.empty()) {
    _problem = "Xvfb did not start (is the xvfb package installed?)";
    return;
  }
  _name = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
  if (_pid <= 0) return;
  kill(_pid, SIGTERM);
  int status = 0;
  waitpid(_pid, &status, 0);
}

}  // namespace window_test
