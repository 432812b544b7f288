#pragma once

#include <functional>

namespace app {

// The frame clock of a run: how long each frame took, and the wait that keeps a window
// to its target frame rate. Every frame begins here, whether the run then uses the
// measured time or a fixed one (--fixed-dt), so the wait always counts from the start
// of the frame that is ending.
class FramePacer {
 public:
  using Clock = std::function<double()>;  // seconds, never going back
  using Sleep = std::function<void(double seconds)>;

  // The steady clock of the machine.
  FramePacer();
  FramePacer(Clock clock, Sleep sleep);

  // Starts a frame. Returns the seconds since the last one started; a frame after a
  // long stall (a dragged window, a breakpoint) counts as kLongestFrame.
  double BeginFrame();
  // Waits out what is left of the frame begun last, at `targetFrameRate` frames a
  // second; no wait for a rate of 0 or less, or a frame that took longer.
  void WaitForTarget(int targetFrameRate);

  static constexpr double kLongestFrame = 0.25;

 private:
  Clock _clock;
  Sleep _sleep;
  double _frameStart = 0.0;
};

}  // namespace app
