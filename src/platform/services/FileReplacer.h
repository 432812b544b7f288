#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces one file whole, again and again, as FileSystem::WriteAllText does (a
// temporary file beside it, flushed, renamed over it; a device or a pipe written in
// place), with the file's paths worked out once: a replacement asks nothing of the heap.
//
//   FileReplacer save(folder / "GameData.dat");
//   if (!save.Replace(text)) ...  // the old file stays, with a log line
class FileReplacer {
 public:
  FileReplacer() = default;
  explicit FileReplacer(const std::filesystem::path& target) { SetTarget(target); }

  void SetTarget(const std::filesystem::path& target);
  const std::filesystem::path& Target() const { return _target; }
  bool Replace(std::string_view text) const;

  // Writes all of `data` to an open descriptor, through short writes and interruptions.
  static bool WriteFully(int fd, std::string_view data);

 private:
  bool ReplaceThroughTemporaryFile(std::string_view text) const;
  bool WriteInPlace(std::string_view text) const;
  void SyncFolder() const;

  std::filesystem::path _target;
  std::filesystem::path _temporary;
  std::filesystem::path _folder;
};

}  // namespace engine
