#pragma once

#include <sys/types.h>
#include <string>

namespace window_test {

// A virtual X display of its own for one test: Xvfb picks a free display number and
// tells it (-displayfd), so tests running at the same time never share one. Stopped
// when the object goes.
class XvfbDisplay {
 public:
  XvfbDisplay();
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // Empty when the display could not be started (Xvfb missing); `Problem` says why.
  const std::string& Name() const { return _name; }
  const std::string& Problem() const { return _problem; }

 private:
  pid_t _pid = -1;
  std::string _name;
  std::string _problem;
};

}  // namespace window_test
