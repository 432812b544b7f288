#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

// The engine's stream of log messages. Listeners get every message with its stack
// trace; with no listener, warnings and errors go to the standard error stream.
class LogStream {
 public:
  using Listener = std::function<void(LogType, std::string_view message, std::string_view stackTrace)>;

  static void Emit(LogType type, std::string_view message, std::string_view stackTrace = {});
  static int Subscribe(Listener listener);
  static void Unsubscribe(int token);
  // Whether messages also go to the standard error stream while someone listens.
  static void SetEchoToConsole(bool echo) { _echo = echo; }

 private:
  struct Entry {
    int token;
    Listener listener;
  };
  static inline std::vector<Entry> _listeners;
  static inline int _nextToken = 1;
  static inline bool _echo = false;
  static inline bool _emitting = false;
};

}  // namespace engine
