/*
 * Shares a list of files between one worker, which parses them in order, and the main thread,
 * which takes the trees. An entry's state, changed only under the mutex, settles who reads a file:
 * the worker claims a Queued entry by marking it Parsing, while a take that comes first marks it
 * Gone and the worker passes over it. Take reaches the living object through a file-wide pointer.
 */
#include "platform/services/JsonPrefetch.h"

#include "platform/services/FileSystem.h"
#include "platform/services/JsonText.h"

namespace engine {

namespace {
// The one living prefetch; made and dropped on the main thread, as are the reads.
JsonPrefetch* current = nullptr;
}  // namespace

JsonPrefetch::JsonPrefetch(std::vector<std::filesystem::path> files)
    : _files(std::move(files)), _entries(_files.size()) {
  for (size_t i = 0; i < _files.size(); ++i) _index.emplace(KeyOf(_files[i]), i);
  current = this;
  // Started last, as Work uses the members filled above. The index never changes afterwards, so
  // TakeEntry searches it without the lock.
  _worker = std::thread([this] { Work(); });
}

JsonPrefetch::~JsonPrefetch() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _worker.join();
  if (current == this) current = nullptr;
}

std::string JsonPrefetch::KeyOf(const std::filesystem::path& file) { return file.lexically_normal().string(); }

void JsonPrefetch::Work() {
  for (size_t i = 0; i < _entries.size(); ++i) {
    {
      std::lock_guard lock(_mutex);
      if (_stopping) return;
      if (_entries[i].state != State::Queued) continue;  // the reader took it first
      _entries[i].state = State::Parsing;
    }
    // Read and parsed outside the lock, so taking another file need not wait for this one.
    nlohmann::ordered_json tree;
    if (const std::optional<std::string> text = FileSystem::ReadAllText(_files[i]))
      tree = JsonText::ParseOrDiscard(*text);
    else
      tree = nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    {
      std::lock_guard lock(_mutex);
      Entry& entry = _entries[i];
      entry.state = tree.is_discarded() ? State::Gone : State::Parsed;
      if (entry.state == State::Parsed) entry.tree = std::move(tree);
    }
    _parsed.notify_all();
  }
}

std::optional<nlohmann::ordered_json> JsonPrefetch::Take(const std::filesystem::path& file) {
  return current ? current->TakeEntry(KeyOf(file)) : std::nullopt;
}

std::optional<nlohmann::ordered_json> JsonPrefetch::TakeEntry(const std::string& key) {
  auto found = _index.find(key);
  if (found == _index.end()) return std::nullopt;
  std::unique_lock lock(_mutex);
  Entry& entry = _entries[found->second];
  _parsed.wait(lock, [&] { return entry.state != State::Parsing; });
  const State was = entry.state;
  // Gone from any state: a Queued file is now the caller's to read, and a Parsed one cannot be
  // taken twice.
  entry.state = State::Gone;
  if (was != State::Parsed) return std::nullopt;
  std::optional<nlohmann::ordered_json> tree(std::move(entry.tree));
  entry.tree = nullptr;
  return tree;
}

}  // namespace engine
