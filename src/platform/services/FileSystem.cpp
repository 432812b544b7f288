/*
 * Wraps POSIX and standard library file calls so that a failure comes back as a result (nullopt,
 * false or an empty list), in places with a log line or an error code. Whole-file reads share
 * ReadWhole. Whole-file writes go to FileReplacer, which in turn takes the temporary name, the
 * flush setting and the BeforeReplace hook from here, so a change to those alters each
 * replacement.
 */
#include "platform/services/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/core/LogStream.h"
#include "platform/services/FileReplacer.h"

namespace engine {

namespace {

// Prints the current errno, so it must be called straight after the failing call, before another
// one can overwrite it.
void Complain(std::string_view what, const std::filesystem::path& path) {
  LogStream::Emit(LogType::Error, std::string(what) + " \"" + path.string() + "\": " + std::strerror(errno));
}

template <class Container>
std::optional<Container> ReadWhole(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    // A file that does not exist is an ordinary answer and gives nullopt without a log line; other
    // causes, such as denied permission, are logged.
    if (errno != ENOENT) Complain("Cannot read", path);
    return std::nullopt;
  }
  // Read in one piece into room for the file's size; what a growing file or a pipe (it
  // has no size) holds beyond that is added in chunks.
  Container content;
  struct stat status {};
  if (::fstat(::fileno(file), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
    content.resize(static_cast<size_t>(status.st_size));
  // The outer resize cuts the content to what was really read, in case the file shrank after
  // fstat. With no known size this reads nothing and the loop below fetches it all.
  content.resize(std::fread(content.data(), 1, content.size(), file));
  using Byte = typename Container::value_type;
  Byte buffer[16384];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.insert(content.end(), buffer, buffer + got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    Complain("Cannot read", path);
    return std::nullopt;
  }
  return content;
}

}  // namespace

// By default SIGXFSZ ends the process when a write passes the file size limit. Once it is ignored,
// the write fails with an error that the callers here can report.
void FileSystem::FailWritesPastTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

bool FileSystem::Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> FileSystem::ReadAllText(const std::filesystem::path& path) {
  return ReadWhole<std::string>(path);
}

std::optional<std::vector<uint8_t>> FileSystem::ReadAllBytes(const std::filesystem::path& path) {
  return ReadWhole<std::vector<uint8_t>>(path);
}

// Splits at "\n", "\r" and "\r\n" alike and drops the line ends. A closing line end adds no empty
// last line: "a\r\nb\n" gives "a" and "b", while "a\n\nb" keeps the empty line between. An
// unreadable file gives the same empty list as an empty one.
std::vector<std::string> FileSystem::ReadAllLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  const std::optional<std::string> text = ReadAllText(path);
  if (!text) return lines;
  size_t start = 0;
  for (size_t i = 0; i < text->size(); ++i) {
    const char c = (*text)[i];
    if (c != '\n' && c != '\r') continue;
    lines.emplace_back(*text, start, i - start);
    if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text->size()) lines.emplace_back(*text, start, text->size() - start);
  return lines;
}

// The suffix goes after the whole name, so "GameData.dat" becomes "GameData.dat.tmp" in the same
// folder. A rename cannot cross file systems, hence the place beside the target.
std::filesystem::path FileSystem::TemporaryPathFor(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  return temporary;
}

bool FileSystem::WriteAllText(const std::filesystem::path& path, std::string_view text) {
  return FileReplacer(path).Replace(text);
}

// Runs when the temporary file is complete and closed but the target still has its old text.
void FileSystem::BeforeReplace(const std::filesystem::path& temporaryPath) {
  if (_beforeReplace) _beforeReplace(temporaryPath);
}

bool FileSystem::AppendAllText(const std::filesystem::path& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    Complain("Cannot append to", path);
    return false;
  }
  const bool written = FileReplacer::WriteFully(fd, text);
  if (!written) Complain("Cannot append to", path);
  // close stands on the left so that it runs even after a failed write; otherwise the descriptor
  // would leak.
  return ::close(fd) == 0 && written;
}

bool FileSystem::Delete(const std::filesystem::path& path) {
  std::error_code error;
  // Removing a file that is not there sets no error, so it returns false without a log line.
  const bool removed = std::filesystem::remove(path, error);
  if (error) LogStream::Emit(LogType::Error, "Cannot delete \"" + path.string() + "\": " + error.message());
  return removed;
}

bool FileSystem::MakeEmptyFile(const std::filesystem::path& path, std::error_code& error) {
  error.clear();
  // There is no O_TRUNC, so a file that already exists keeps its contents and the call still
  // succeeds.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::error_code(errno, std::generic_category());
    return false;
  }
  ::close(fd);
  return true;
}

bool FileSystem::RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                                        std::error_code& error) {
  error.clear();
  // The kernel checks the name and renames in one step, so no other process can create `to` in
  // between.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two codes are taken to mean that the flag is not supported. Others, such as EEXIST for a
  // taken name, are final and go to the caller.
  if (errno != EINVAL && errno != ENOSYS) {
    error = std::error_code(errno, std::generic_category());
    return false;
  }
  // A file system without the no-replace rename: a hard link is refused over a taken name.
  if (::link(from.c_str(), to.c_str()) != 0) {
    error = std::error_code(errno, std::generic_category());
    return false;
  }
  ::unlink(from.c_str());
  return true;
}

// "?" stands for one character and "*" for any run, even an empty one; the whole name must match.
// With "*.tmp" and "a.tmp.tmp", the first ".tmp" uses up the pattern too early, so the star takes
// in one more character at a time until the last ".tmp" fits.
bool FileSystem::MatchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy match with one step back to the last "*": linear for these short patterns.
  size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::filesystem::path> FileSystem::FindFiles(const std::filesystem::path& folder, std::string_view pattern,
                                                         bool recursive) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  const auto consider = [&](const std::filesystem::directory_entry& entry) {
    // Only the file's own name is matched, never its folders, even in a recursive search.
    if (entry.is_regular_file(error) && MatchesPattern(entry.path().filename().string(), pattern))
      found.push_back(entry.path());
  };
  if (recursive) {
    for (auto it = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
      consider(*it);
  } else {
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
      consider(*it);
  }
  // Directory iteration has no fixed order, so sorting makes the result the same from run to run.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace engine
