#pragma once

#include <vector>

#include "platform/core/Routine.h"

namespace engine {

class Behaviour;

// Runs the timed routines of all behaviours. A routine is resumed once per frame at
// most, when its wait is over; a stopped routine is never resumed again.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();

  RoutineHandle Start(Behaviour& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Behaviour& owner);
  bool IsRunning(RoutineHandle handle) const;
  // Resumes every routine whose wait is over; called once per frame.
  void Step();
  size_t Count() const;
  void Clear();

 private:
  struct Entry {
    Routine::Handle handle;
    const Behaviour* owner = nullptr;
    uint64_t id = 0;
    bool stopped = false;
  };
  bool ReadyToResume(const Entry& entry) const;
  // Runs the routine to its next wait; returns false when it has finished.
  bool Resume(size_t index);
  void Compact();

  std::vector<Entry> _entries;
  uint64_t _nextId = 1;
  bool _stepping = false;
  int _running = -1;
};

}  // namespace engine
