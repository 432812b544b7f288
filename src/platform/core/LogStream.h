#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/EnumNames.h"

namespace engine {

// The level of a message. Its name, lower-cased, labels a console line ("[warning]");
// the game's log file writes "Log" before it ("LogWarning"), as the game's Debug calls
// are named.
enum class LogType { Log, Warning, Error, Exception };
HF_DESCRIBE_ENUM(LogType, Log, Warning, Error, Exception)

// The engine's stream of log messages. Listeners get every message with its stack
// trace; warnings, errors and exceptions also go to the standard error stream.
class LogStream {
 public:
  using Listener = std::function<void(LogType, std::string_view message, std::string_view stackTrace)>;

  static void Emit(LogType type, std::string_view message, std::string_view stackTrace = {});
  static int Subscribe(Listener listener);
  static void Unsubscribe(int token);
  // Whether plain messages go to the standard error stream too.
  static void SetEchoToConsole(bool echo) { _echo = echo; }
  // One line "[warning] message" on the standard error stream.
  static void WriteToConsole(LogType type, std::string_view message);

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
