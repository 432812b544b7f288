#pragma once

namespace engine {

// SIGTERM and SIGINT as a polite request to stop a run that has no window (a window
// hears them as its quit event). The first signal only sets a flag that the run loop
// reads between frames, so the run ends cleanly and still writes what it was asked
// to; a third one ends the process at once, for a run that no longer answers (tools
// such as timeout send the first one twice).
class StopSignals {
 public:
  static void Install();
  // The signal received since Install (SIGTERM or SIGINT), or 0.
  static int Received();
  // Forgets a received signal (tests).
  static void Reset();
};

}  // namespace engine
