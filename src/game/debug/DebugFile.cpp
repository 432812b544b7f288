#include "game/debug/DebugFile.h"

#include <system_error>
#include <vector>

#include "platform/core/LogStream.h"
#include "platform/services/Application.h"
#include "platform/services/FileSystem.h"
#include "platform/services/TextFormat.h"

namespace game {

void DebugFile::DeclareFields(engine::Fields<DebugFile>& fields) { HF_FIELD(_maxMessages).Min(1); }

std::string DebugFile::FilePath() { return engine::Application::PersistentDataPath() + std::string(kFileName); }

std::string DebugFile::Prefix(engine::LogType log) {
  std::string prefix = " - Log";
  if (log != engine::LogType::Log) prefix += engine::EnumName(log);
  return prefix + ": ";
}

void DebugFile::Log(std::string_view message, engine::LogType log) {
  if (!Enabled()) return;
  const std::string path = FilePath();
  if (!MakeFileIfMissing(path)) return;
  std::string line = engine::TextFormat::LocalDateTimeNow();
  line += Prefix(log);
  line += message;
  line += '\n';
  Append(path, line);
}

bool DebugFile::MakeFileIfMissing(const std::string& path) {
  std::error_code error;
  if (engine::FileSystem::MakeEmptyFile(path, error)) {
    _toldMissing = false;
    return true;
  }
  // Told once, not at every message: a read-only or full disk stays so for a while, and
  // each line about it would be one more message that cannot be written.
  if (!_toldMissing)
    engine::LogStream::Emit(engine::LogType::Error, "DebugFile - File does not exist! \"" + path +
                                                        "\" cannot be made: " + error.message() +
                                                        "; messages go to the console only until it can");
  _toldMissing = true;
  return false;
}

void DebugFile::Append(const std::string& path, std::string_view line) const {
  const std::vector<std::string> lines = engine::FileSystem::ReadAllLines(path);
  const size_t room = _maxMessages > 1 ? static_cast<size_t>(_maxMessages - 1) : 0;
  if (lines.size() <= room) {
    engine::FileSystem::AppendAllText(path, line);
    return;
  }
  // Full: the file is replaced whole by its newest lines and the new one. A file that
  // grew past the limit (a lowered limit, or lines added by hand) loses its oldest
  // lines, never its newest.
  std::string text;
  for (size_t i = lines.size() - room; i < lines.size(); ++i) {
    text += lines[i];
    text += '\n';
  }
  text += line;
  engine::FileSystem::WriteAllText(path, text);
}

}  // namespace game
