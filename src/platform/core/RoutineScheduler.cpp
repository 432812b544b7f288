#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/Time.h"

namespace engine {

RoutineScheduler::RoutineScheduler() { _entries.reserve(256); }

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  Entry entry;
  // Release takes the frame away from `routine`, whose destructor would otherwise destroy it when
  // Start returns.
  entry.handle = routine.Release();
  entry.owner = &owner;
  entry.id = _nextId++;
  _entries.push_back(entry);
  const RoutineHandle handle{entry.id};
  // A routine runs at once up to its first wait, as a direct call would.
  if (!Resume(_entries.size() - 1)) return {};
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& e : _entries)
    if (e.id == handle.id) e.stopped = true;
  // While a step or a routine is under way, removal would shift indexes in use and could destroy
  // the very frame that called Stop. The end of the step then does it.
  if (!_stepping && _running < 0) Compact();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  for (auto& e : _entries)
    if (e.owner == &owner) e.stopped = true;
  if (!_stepping && _running < 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  if (!handle) return false;
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const Entry& e) { return e.id == handle.id && !e.stopped && !e.handle.done(); });
}

bool RoutineScheduler::ReadyToResume(const Entry& entry) const {
  const RoutineWait& wait = entry.handle.promise().wait;
  if (wait.suspendedFrame >= Time::FrameCount()) return false;  // never twice in one frame
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::GameTime:
      return Time::GameTime() >= wait.until;
    case RoutineWait::Kind::RealTime:
      return Time::RealtimeSinceStartup() >= wait.until;
    case RoutineWait::Kind::Condition:
      // The predicate is called again on every step until it holds.
      return wait.condition(wait.conditionContext);
  }
  return true;
}

bool RoutineScheduler::Resume(size_t index) {
  Routine::Handle handle = _entries[index].handle;
  // Resumes nest when a routine starts another, so the outer index is kept and put back.
  const int previous = _running;
  _running = static_cast<int>(index);
  // Clears the finished wait first, so that what the routine leaves behind is only its next one.
  handle.promise().wait = {};
  handle.resume();
  _running = previous;
  // The entry may have moved while the routine started others; find it by handle.
  Entry& entry = *std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.handle == handle; });
  // Stamped after the resume because the reset above wiped it. A routine stamped in frame 7 is
  // refused until the frame count reaches 8.
  entry.handle.promise().wait.suspendedFrame = Time::FrameCount();
  if (handle.done()) entry.stopped = true;
  return !entry.stopped;
}

void RoutineScheduler::Step() {
  _stepping = true;
  // Routines started during this step already ran to their first wait.
  const size_t count = _entries.size();
  // Goes by index, as a resumed routine may start others and make the vector reallocate. Entries
  // below `count` keep their places because `_stepping` holds Compact back.
  for (size_t i = 0; i < count; ++i) {
    if (_entries[i].stopped || !ReadyToResume(_entries[i])) continue;
    Resume(i);
  }
  _stepping = false;
  Compact();
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(
      std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Compact() {
  // Each handle is let go before its frame is destroyed, so a routine stopped from a
  // destructor in that frame cannot destroy it twice. erase_if keeps the order of the
  // routines left and, unlike a stable partition, asks the heap for no scratch list.
  for (Entry& entry : _entries)
    if (entry.stopped && entry.handle) std::exchange(entry.handle, nullptr).destroy();
  std::erase_if(_entries, [](const Entry& entry) { return entry.stopped; });
}

void RoutineScheduler::Clear() {
  for (auto& e : _entries) e.stopped = true;
  Compact();
}

}  // namespace engine
