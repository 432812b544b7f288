#pragma once

#include <string>

namespace engine {

// The call stack of the current thread as text, one frame a line, innermost first:
// "function(arguments) (module+offset)", or "?? (module+offset)" for a frame without a
// symbol. Frames of the C++ runtime's exception machinery at the top are left out, so an
// exception report starts at the game's own code. Empty where the stack cannot be walked.
class StackTrace {
 public:
  // `skipFrames` leaves out that many of the caller's own frames as well.
  static std::string Capture(int skipFrames = 0);
};

}  // namespace engine
