#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// Whole-file helpers for the save file, the log file and the assets. Failures give a
// log line and a false or empty result; nothing throws.
//
// WriteAllText never leaves half a file: it writes a temporary file beside the target,
// flushes it to the disk and renames it over the target, so after a crash or a power
// cut the target holds either its old text or the new one, whole. A target that is a
// device or a pipe (such as /dev/stdout) is written in place instead.
class FileSystem {
 public:
  static bool Exists(const std::filesystem::path& path);
  static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
  static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& path);
  // The file's lines without their line breaks ("\n", "\r\n" or "\r"); a break at the
  // end does not start another line. Empty when the file is missing or unreadable.
  static std::vector<std::string> ReadAllLines(const std::filesystem::path& path);
  // Replaces the file whole (see above); makes it if missing.
  static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
  // Adds text to the end of the file; makes it if missing.
  static bool AppendAllText(const std::filesystem::path& path, std::string_view text);
  static bool Delete(const std::filesystem::path& path);
  // Makes an empty file when there is none (true when one is there after), quietly:
  // `error` holds the system's reason, for a caller that tells it once.
  static bool MakeEmptyFile(const std::filesystem::path& path, std::error_code& error);
  // Moves a file to a new name that must not be taken: a file already there is never
  // replaced. `error` is file_exists when the name is taken, another error when the move
  // failed for another reason.
  static bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                                     std::error_code& error);
  // The files below a folder (and its subfolders, when `recursive`) whose names match a
  // pattern of "*" (any run of characters) and "?" (any one), such as "*.svg" or
  // "README.md", in a stable order: sorted by path. Empty for a missing folder.
  static std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view pattern,
                                                      bool recursive = true);
  static bool MatchesPattern(std::string_view name, std::string_view pattern);

  // Called by WriteAllText after the temporary file is complete and on the disk, just
  // before it replaces the target. Tests use it to stop the program at the worst moment;
  // an empty function removes it.
  using BeforeReplaceHook = std::function<void(const std::filesystem::path& temporaryPath)>;
  static void SetBeforeReplaceHook(BeforeReplaceHook hook) { _beforeReplace = std::move(hook); }

  // Whether WriteAllText waits until the new text and the folder's entry for it are on the
  // disk before it returns. On by default. Off, a replacement is still whole after the
  // program is killed, but a power cut may lose it; benchmarks turn it off to measure the
  // rest of a write.
  static void SetFlushToDisk(bool flush) { _flushToDisk = flush; }
  static bool FlushToDisk() { return _flushToDisk; }

  // A write past the process's file-size limit (ulimit -f) then fails with "File too
  // large" and is told and handled as any failed write, where the system would otherwise
  // end the program (SIGXFSZ) in the middle of it. The program calls it first thing.
  static void FailWritesPastTheSizeLimit();

  // The temporary file WriteAllText uses for `path`.
  static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

 private:
  friend class FileReplacer;
  static void BeforeReplace(const std::filesystem::path& temporaryPath);

  static inline BeforeReplaceHook _beforeReplace;
  static inline bool _flushToDisk = true;
};

}  // namespace engine
