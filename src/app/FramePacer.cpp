/*
 * Measures frames and sleeps off what is left of them, both counted from one stored start time.
 */
#include "app/FramePacer.h"

#include <chrono>
#include <thread>

namespace app {

FramePacer::FramePacer()
    : FramePacer(
          [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); },
          [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

FramePacer::FramePacer(Clock clock, Sleep sleep) : _clock(std::move(clock)), _sleep(std::move(sleep)) {
  _frameStart = _clock();
}

double FramePacer::BeginFrame() {
  const double now = _clock();
  const double seconds = now - _frameStart;
  // Stored uncapped, so time beyond the cap is dropped, not carried over.
  _frameStart = now;
  return seconds > kLongestFrame ? kLongestFrame : seconds;
}

void FramePacer::WaitForTarget(int targetFrameRate) {
  if (targetFrameRate <= 0) return;
  // At 50 frames a second with 15 ms used, 5 ms are left.
  const double left = 1.0 / targetFrameRate - (_clock() - _frameStart);
  if (left > 0.0) _sleep(left);
}

}  // namespace app
