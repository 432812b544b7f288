#pragma once

#include <string_view>

#include "game/debug/DebugFile.h"

namespace engine {
class Object;
}

namespace game {

// The game's one way to log. A message goes to the rolling log file kept by the
// DebugFile on the debug scene object; warnings and errors also go to the standard
// error stream, so they are never lost without that object. The writer is looked up
// once per run (an engine's life), at the first message; if there is none then, the
// rest of the run writes no file. The context is accepted for the caller's convenience
// and not used.
class Debug {
 public:
  static void Log(std::string_view message) { Write(message, engine::LogType::Log); }
  static void Log(std::string_view message, const engine::Object* /*context*/) { Log(message); }
  static void LogWarning(std::string_view message) { Write(message, engine::LogType::Warning); }
  static void LogWarning(std::string_view message, const engine::Object* /*context*/) { LogWarning(message); }
  static void LogError(std::string_view message) { Write(message, engine::LogType::Error); }
  static void LogError(std::string_view message, const engine::Object* /*context*/) { LogError(message); }

 private:
  static void Write(std::string_view message, engine::LogType level);
  static DebugFile* ResolveDebugFile();
};

}  // namespace game
