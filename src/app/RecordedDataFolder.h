#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/RecordingHead.h"

namespace app {

// The data folder (the save, the log) that a recording starts from. Recording reads the
// player's folder and never changes it; a replay plays in a folder of its own, so the
// player's save is never touched by somebody else's game.
class RecordedDataFolder {
 public:
  RecordedDataFolder() = default;
  RecordedDataFolder(const RecordedDataFolder&) = delete;
  RecordedDataFolder& operator=(const RecordedDataFolder&) = delete;
  // A folder the replay made for itself is removed with it.
  ~RecordedDataFolder();

  // The files directly in `folder`, as the recording's head carries them. A file too
  // large for a save is left out with a warning.
  static std::vector<RecordingHead::DataFile> Read(const std::filesystem::path& folder);

  // Puts the recorded files in `requested`, which must be empty or not yet exist, or,
  // when `requested` is empty, in a new folder in the temporary folder. Returns false
  // with `error` set when it cannot.
  bool Restore(const std::string& requested, const std::vector<RecordingHead::DataFile>& files, std::string& error);
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
  bool _owned = false;
};

}  // namespace app
