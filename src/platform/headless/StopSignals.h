#pragma once

namespace engine {

// SIGTERM, SIGINT and SIGHUP (the terminal or the session that started the run went
// away) as a polite request to stop a run that has no window (a window hears SIGTERM and
// SIGINT as its quit event). The first signal only sets a flag that the run loop
// reads between frames, so the run ends cleanly and still writes what it was asked
// to; a third one ends the process at once, for a run that no longer answers (tools
// such as timeout send the first one twice).
class StopSignals {
 public:
  static void Install();
  // The signal received since Install (SIGTERM, SIGINT or SIGHUP), or 0.
  static int Received();
  // "SIGTERM", "SIGINT" or "SIGHUP".
  static const char* Name(int signal);
  // Forgets a received signal (tests).
  static void Reset();
};

}  // namespace engine
