#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Where an ad network's answers wait for the game. A network's SDK calls back on
// threads of its own; asked to raise its events on the main thread, the backend posts
// each one here and the game delivers them at one fixed point of its frame, so load
// callbacks and ad events change the game's state without locking. Until asked (or
// once told not to), an event runs at once, on whichever thread posts it.
class AdEventQueue {
 public:
  using Event = std::function<void()>;

  void SetDeliverOnMainThread(bool onMainThread);
  bool DeliversOnMainThread() const;
  // Safe from any thread.
  void Post(Event event);
  // Runs the events posted so far, in the order they were posted (on the main thread).
  // One an event posts while it runs waits for the next delivery.
  void Deliver();
  bool Empty() const;

 private:
  mutable std::mutex _mutex;
  std::vector<Event> _pending;
  bool _onMainThread = false;
};

}  // namespace engine
