#include "platform/core/LogStream.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace engine {

namespace {
// "warning": a level's name, lower-cased.
std::string ConsoleLabel(LogType type) {
  std::string label(EnumName(type));
  if (label.empty()) label = EnumName(LogType::Log);
  for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return label;
}
}  // namespace

void LogStream::WriteToConsole(LogType type, std::string_view message) {
  std::fprintf(stderr, "[%s] %.*s\n", ConsoleLabel(type).c_str(), static_cast<int>(message.size()), message.data());
}

void LogStream::Emit(LogType type, std::string_view message, std::string_view stackTrace) {
  // Warnings and errors always reach the console, whoever else listens: a log file
  // alone would hide them from the person who started the game.
  if (type != LogType::Log || _echo) WriteToConsole(type, message);
  // A listener that logs must not loop back into itself.
  if (_emitting) return;
  _emitting = true;
  for (size_t i = 0; i < _listeners.size(); ++i) _listeners[i].listener(type, message, stackTrace);
  _emitting = false;
}

int LogStream::Subscribe(Listener listener) {
  const int token = _nextToken++;
  _listeners.push_back({token, std::move(listener)});
  return token;
}

void LogStream::Unsubscribe(int token) {
  std::erase_if(_listeners, [token](const Entry& e) { return e.token == token; });
}

}  // namespace engine
