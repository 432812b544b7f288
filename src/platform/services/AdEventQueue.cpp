/*
 * Holds callbacks in a mutex-guarded list, or runs them straight from Post. Neither path keeps the
 * lock while a callback runs, so an event may use the queue itself.
 */
#include "platform/services/AdEventQueue.h"

#include <utility>

namespace engine {

void AdEventQueue::SetDeliverOnMainThread(bool onMainThread) {
  std::lock_guard<std::mutex> lock(_mutex);
  // Switching this off leaves held events for the next Deliver, so a later post can run ahead of
  // them.
  _onMainThread = onMainThread;
}

bool AdEventQueue::DeliversOnMainThread() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _onMainThread;
}

void AdEventQueue::Post(Event event) {
  if (!event) return;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_onMainThread) {
      _pending.push_back(std::move(event));
      return;
    }
  }
  event();
}

void AdEventQueue::Deliver() {
  std::vector<Event> ready;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    ready.swap(_pending);
  }
  for (Event& event : ready) event();
}

bool AdEventQueue::Empty() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _pending.empty();
}

}  // namespace engine
