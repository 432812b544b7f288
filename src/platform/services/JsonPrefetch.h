#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Reads and parses JSON files on a worker thread while the program sets itself up, so a
// scene's files are ready when its build asks for them. While one lives, the readers of
// scene, template and data files ask it first:
//
//   JsonPrefetch prefetch({AssetPaths::Resolve("scenes/Game.json"), ...});
//   ...
//   if (std::optional<nlohmann::ordered_json> tree = JsonPrefetch::Take(path)) ...
//
// What it hands out is what JsonText::ParseOrDiscard makes of the file's text. A file
// it could not read or parse is left to the reader, who then reports the fault as usual.
class JsonPrefetch {
 public:
  explicit JsonPrefetch(std::vector<std::filesystem::path> files);
  // Stops the worker after the file it is on; what is left is dropped.
  ~JsonPrefetch();
  JsonPrefetch(const JsonPrefetch&) = delete;
  JsonPrefetch& operator=(const JsonPrefetch&) = delete;

  // The tree of `file`, waiting while the worker parses it. Nothing when no prefetch
  // lives, when `file` was not listed or was taken before (each is handed out once, so a
  // later read, such as a reload, reads the file as it is then), when it failed, or when
  // the worker has not reached it yet: then the file is struck off the worker's list and
  // the caller reads it at once rather than wait.
  static std::optional<nlohmann::ordered_json> Take(const std::filesystem::path& file);

 private:
  enum class State { Queued, Parsing, Parsed, Gone };
  struct Entry {
    State state = State::Queued;
    nlohmann::ordered_json tree;
  };

  static std::string KeyOf(const std::filesystem::path& file);
  void Work();
  std::optional<nlohmann::ordered_json> TakeEntry(const std::string& key);

  std::vector<std::filesystem::path> _files;
  std::vector<Entry> _entries;
  std::unordered_map<std::string, size_t> _index;
  std::mutex _mutex;
  std::condition_variable _parsed;
  bool _stopping = false;
  std::thread _worker;
};

}  // namespace engine
