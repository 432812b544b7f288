/*
 * Copies the files of a data folder into memory for a recording and writes them out again for a
 * replay. Read skips what it cannot carry and goes on, while Restore stops at the first failure
 * with a message. Restore also decides who owns the folder: one it made itself is deleted by the
 * destructor, and one the caller named is left in place.
 */
#include "app/RecordedDataFolder.h"

#include <stdlib.h>

#include <fstream>

#include "platform/core/LogStream.h"
#include "platform/services/FileSystem.h"

namespace app {

namespace fs = std::filesystem;

RecordedDataFolder::~RecordedDataFolder() {
  if (!_owned) return;
  std::error_code error;
  fs::remove_all(_path, error);
}

std::vector<RecordingHead::DataFile> RecordedDataFolder::Read(const fs::path& folder) {
  std::vector<RecordingHead::DataFile> files;
  std::error_code error;
  // Counts the bytes taken so far, so files that fit one by one are still left out once their sum
  // would pass the overall limit. A folder that cannot be opened gives an empty list.
  size_t total = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    std::error_code fileError;
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(fileError) || !RecordingHead::IsPlainFileName(name)) continue;
    const uintmax_t size = entry.file_size(fileError);
    if (fileError || size > RecordingHead::kMaxDataFileBytes || total + size > RecordingHead::kMaxDataBytes) {
      engine::LogStream::Emit(engine::LogType::Warning, "The recording leaves out \"" + entry.path().string() +
                                                            "\": it is larger than the game's data can be");
      continue;
    }
    const auto bytes = engine::FileSystem::ReadAllBytes(entry.path());
    if (!bytes) {
      engine::LogStream::Emit(engine::LogType::Warning,
                              "The recording leaves out \"" + entry.path().string() + "\": it cannot be read");
      continue;
    }
    total += bytes->size();
    files.push_back({name, std::string(bytes->begin(), bytes->end())});
  }
  // Directory order is unspecified; sorting by name gives the same files the same list.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return files;
}

bool RecordedDataFolder::Restore(const std::string& requested, const std::vector<RecordingHead::DataFile>& files,
                                 std::string& error) {
  std::error_code code;
  if (requested.empty()) {
    // mkdtemp replaces the six X characters in place, so `pattern` holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path(code) / "honeyflick-replay-XXXXXX").string();
    if (code || mkdtemp(pattern.data()) == nullptr) {
      error = "The replay cannot make a data folder of its own in the temporary folder";
      return false;
    }
    _path = pattern;
    // Set before the files are written, so the folder is removed even when a later write fails.
    _owned = true;
  } else {
    // Checked before anything is created or written, so a folder with contents is refused
    // untouched.
    if (fs::exists(requested, code) && (!fs::is_directory(requested, code) || !fs::is_empty(requested, code))) {
      error =
          "The replay starts from the data the recording holds, so its --data-dir must be a new or empty folder; \"" +
          requested + "\" is not (nothing in it was changed)";
      return false;
    }
    fs::create_directories(requested, code);
    if (code) {
      error = "The replay's data folder \"" + requested + "\" cannot be made: " + code.message();
      return false;
    }
    _path = requested;
  }
  for (const RecordingHead::DataFile& file : files) {
    // Names were checked when the recording was read: plain names, inside this folder.
    std::ofstream out(fs::path(_path) / file.name, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    if (!out) {
      error = "The replay cannot write \"" + file.name + "\" in its data folder \"" + _path + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace app
