/*
 * Puts new text in a file so that, for an ordinary file, a failed write leaves the old contents
 * standing. Replace sends devices and pipes to WriteInPlace and other targets to
 * ReplaceThroughTemporaryFile, which writes, flushes and closes the temporary file before renaming
 * it over the target. SetTarget must come first, as the other steps use the three paths it works
 * out.
 */
#include "platform/services/FileReplacer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/core/LogStream.h"
#include "platform/services/FileSystem.h"

namespace engine {

namespace {

void Complain(std::string_view what, const std::filesystem::path& path) {
  LogStream::Emit(LogType::Error, std::string(what) + " \"" + path.string() + "\": " + std::strerror(errno));
}

}  // namespace

// A write may take only part of the data: if 4096 of 10000 bytes go out, the next call starts at
// byte 4096 with 5904 left. On false, part of the data may already be written.
bool FileReplacer::WriteFully(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t written = ::write(fd, data.data() + done, data.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

namespace {

// A device or a pipe given as the target ("--dump /dev/stdout") is written in place:
// renaming a file over it would replace it.
bool IsSpecialFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
         !std::filesystem::is_directory(status);
}

}  // namespace

void FileReplacer::SetTarget(const std::filesystem::path& target) {
  _target = target;
  _temporary = FileSystem::TemporaryPathFor(target);
  // A bare name such as "GameData.dat" has no parent path, so the current folder is the one to
  // sync.
  _folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

bool FileReplacer::Replace(std::string_view text) const {
  if (IsSpecialFile(_target)) return WriteInPlace(text);
  return ReplaceThroughTemporaryFile(text);
}

bool FileReplacer::ReplaceThroughTemporaryFile(std::string_view text) const {
  // O_TRUNC clears what an interrupted run may have left in the temporary file.
  const int fd = ::open(_temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Complain("Cannot write", _temporary);
    return false;
  }
  const bool flush = FileSystem::FlushToDisk();
  const bool written = WriteFully(fd, text) && (!flush || ::fsync(fd) == 0);
  // Logged before close, which could change the errno that Complain prints.
  if (!written) Complain("Cannot write", _temporary);
  // Some errors show up only at close, so the rename waits for it; the test of `written` keeps one
  // failure from being logged twice.
  if (::close(fd) != 0 && written) {
    Complain("Cannot write", _temporary);
    ::unlink(_temporary.c_str());
    return false;
  }
  if (!written) {
    // The target keeps its old text; the broken temporary file goes.
    ::unlink(_temporary.c_str());
    return false;
  }
  FileSystem::BeforeReplace(_temporary);
  if (std::rename(_temporary.c_str(), _target.c_str()) != 0) {
    Complain("Cannot replace", _target);
    ::unlink(_temporary.c_str());
    return false;
  }
  if (flush) SyncFolder();
  return true;
}

bool FileReplacer::WriteInPlace(std::string_view text) const {
  // Without O_CREAT, a device or pipe that has vanished meanwhile is an error and no ordinary file
  // appears in its place.
  const int fd = ::open(_target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    Complain("Cannot write", _target);
    return false;
  }
  const bool written = WriteFully(fd, text);
  if (!written) Complain("Cannot write", _target);
  const bool closed = ::close(fd) == 0;
  if (written && !closed) Complain("Cannot write", _target);
  return written && closed;
}

// Makes a finished rename survive a power cut: the folder's entry must reach the disk too.
void FileReplacer::SyncFolder() const {
  const int fd = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace engine
