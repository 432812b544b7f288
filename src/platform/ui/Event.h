#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A small signal for widget events (a button's click, a slider's new value...):
//
//   int token = button->OnClick().AddListener([] { ... });
//   button->OnClick().RemoveListener(token);
//
// Listeners run in the order they were added. A listener may add or remove listeners
// (itself included) while the event runs: removed ones are skipped, added ones wait
// for the next invocation. A copied widget starts without listeners, because a
// listener usually captures the object it was written for, not the copy.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  int AddListener(Listener listener) {
    const int token = _nextToken++;
    _entries.push_back({token, std::move(listener)});
    return token;
  }
  void RemoveListener(int token) {
    for (auto& entry : _entries)
      if (entry.token == token) entry.listener = nullptr;
    if (_depth == 0) Compact();
  }
  void RemoveAllListeners() {
    for (auto& entry : _entries) entry.listener = nullptr;
    if (_depth == 0) Compact();
  }
  int ListenerCount() const {
    int count = 0;
    for (const auto& entry : _entries) count += entry.listener ? 1 : 0;
    return count;
  }

  void Invoke(Args... args) {
    ++_depth;
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
      // Copy the target: a listener that removes itself must not destroy the function
      // that is running.
      if (!_entries[i].listener) continue;
      Listener call = _entries[i].listener;
      call(args...);
    }
    if (--_depth == 0) Compact();
  }

 private:
  struct Entry {
    int token;
    Listener listener;
  };
  void Compact() {
    std::erase_if(_entries, [](const Entry& e) { return !e.listener; });
  }

  std::vector<Entry> _entries;
  int _nextToken = 1;
  int _depth = 0;
};

}  // namespace engine
