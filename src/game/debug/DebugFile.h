#pragma once

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/LogStream.h"
#include "platform/scene/Fields.h"

namespace game {

// Keeps the rolling log file "/Debug.dat" in the private data folder: one message a
// line, the newest last, trimmed to the newest `_maxMessages` lines. Sits on the debug
// scene object; while disabled it writes nothing. A deleted file is made again by the
// next message; a file that cannot be made is told once, with its path and the reason.
class DebugFile : public engine::Cloneable<DebugFile, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(DebugFile);

  static constexpr std::string_view kFileName = "/Debug.dat";

  int MaxMessages() const { return _maxMessages; }

  // Appends "<local date and time><prefix><message>" to the file.
  void Log(std::string_view message, engine::LogType log);

  // The log file's full path in the private data folder.
  static std::string FilePath();
  // " - LogWarning: ": "Log" and the level's name, as the game's Debug calls are named
  // (" - Log: " for a plain message).
  static std::string Prefix(engine::LogType log);

 private:
  // Makes an empty file when there is none; false, told on the console once until it
  // works again, when it cannot be made.
  bool MakeFileIfMissing(const std::string& path);
  // Adds the line, dropping the oldest lines so that the file holds `_maxMessages`.
  void Append(const std::string& path, std::string_view line) const;

  int _maxMessages = 15;
  bool _toldMissing = false;
};

}  // namespace game
