#include "platform/headless/StopSignals.h"

#include <atomic>
#include <csignal>

namespace engine {

namespace {

// Lock-free atomics are safe to touch in a signal handler.
std::atomic<int> gReceived{0};
std::atomic<int> gCount{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Tools often send one signal twice (timeout signals the process and then its group),
// so only a third one gives up on the clean stop.
constexpr int kSignalsBeforeGivingUp = 3;

extern "C" void OnStopSignal(int signal) {
  int none = 0;
  gReceived.compare_exchange_strong(none, signal);
  if (gCount.fetch_add(1) + 1 < kSignalsBeforeGivingUp) return;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void Catch(int signal) {
  struct sigaction action {};
  action.sa_handler = &OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

void StopSignals::Install() {
  Catch(SIGTERM);
  Catch(SIGINT);
  Catch(SIGHUP);
}

const char* StopSignals::Name(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "SIGTERM";
  }
}

int StopSignals::Received() { return gReceived; }

void StopSignals::Reset() {
  gReceived = 0;
  gCount = 0;
}

}  // namespace engine
