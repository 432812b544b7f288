#include "platform/tween/TweenManager.h"

#include <cassert>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
constexpr size_t kInitialPool = 256;
// Records made with the manager: more than a busy game has alive at once (about fifty),
// so that starting a tween in play takes a record that is already there.
constexpr uint32_t kRecordsMadeAtStart = 64;
}  // namespace

TweenManager::TweenManager(Engine& engine) : _engine(engine) {
  assert(_current == nullptr && "one tween manager at a time");
  _current = this;
  _records.reserve(kInitialPool);
  _active.reserve(kInitialPool);
  _free.reserve(kInitialPool);
  _reaped.reserve(kInitialPool);
  for (uint32_t slot = 0; slot < kRecordsMadeAtStart; ++slot) _records.push_back(std::make_unique<TweenRecord>(slot));
  // Taken from the back: the first slots first, as when records are made one by one.
  for (uint32_t slot = kRecordsMadeAtStart; slot-- > 0;) _free.push_back(slot);
  _engine.AddSystem(FrameStage::Tweens, this);
}

TweenManager::~TweenManager() {
  _engine.RemoveSystem(this);
  if (_current == this) _current = nullptr;
}

TweenManager* TweenManager::Find() {
  if (_current) return _current;
  return Engine::Exists() ? &Engine::Current().Module<TweenManager>() : nullptr;
}

void TweenManager::RunStage(FrameStage stage) {
  if (stage != FrameStage::Tweens) return;
  bool anyOver = false;
  {
    // Must end with this block, since Reap does nothing while the busy count is above zero.
    BusyScope busy(*this);
    const float gameDelta = Time::DeltaTime();
    const float realDelta = Time::UnscaledDeltaTime();
    // Tweens made during this pass wait for the next frame.
    const size_t count = _active.size();
    // Goes by index because a callback may make a tween, and that push can reallocate the active
    // list.
    for (size_t i = 0; i < count; ++i) {
      TweenRecord& record = *_records[_active[i]];
      // Nested records are moved by their parent sequence; stepping them here too would advance
      // them twice.
      if (record.Alive() && !record.IsNested() && !record.Paused())
        record.Step(record.GetSettings().realTime ? realDelta : gameDelta);
      anyOver = anyOver || !record.Alive();
    }
  }
  // Records that end after this pass (killed in LateUpdate, say) are found next frame.
  if (anyOver) Reap();
}

TweenRecord& TweenManager::Create(TweenRecord::Kind kind, Object* target) {
  // Ended records are reclaimed before the pool grows, but during a pass or callback it grows
  // instead.
  if (_free.empty() && _busy == 0) Reap();
  uint32_t slot;
  if (_free.empty()) {
    slot = static_cast<uint32_t>(_records.size());
    _records.push_back(std::make_unique<TweenRecord>(slot));
  } else {
    slot = _free.back();
    _free.pop_back();
  }
  TweenRecord& record = *_records[slot];
  // The new serial makes handles to the slot's previous tween resolve to null.
  record.Open(kind, _nextSerial++, target, _defaultEase);
  _active.push_back(slot);
  return record;
}

TweenRecord* TweenManager::Resolve(uint32_t slot, uint64_t serial) const {
  if (serial == 0 || slot >= _records.size()) return nullptr;
  TweenRecord* record = _records[slot].get();
  // A dead record keeps its serial until the slot is reused, so the alive check is needed as well.
  return record->Serial() == serial && record->Alive() ? record : nullptr;
}

void TweenManager::Kill(TweenRecord& record, bool complete) {
  BusyScope busy(*this);
  if (complete)
    record.Complete();
  else
    record.Kill();
}

// Nested tweens are visited too, but Complete on one of those just kills it, without its
// completion callback. The list size is read afresh each turn, so matching tweens made by
// callbacks are ended as well.
int TweenManager::KillTweensOf(const Object* target, bool complete) {
  if (!target) return 0;
  BusyScope busy(*this);
  int killed = 0;
  // Indexes: completion callbacks may make new tweens.
  for (size_t i = 0; i < _active.size(); ++i) {
    TweenRecord& record = *_records[_active[i]];
    if (!record.Alive() || !record.BelongsTo(target)) continue;
    if (complete)
      record.Complete();
    else
      record.Kill();
    ++killed;
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  BusyScope busy(*this);
  // The count is taken once, so tweens made by completion callbacks survive.
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& record = *_records[_active[i]];
    // A nested tween ends when its parent does.
    if (!record.Alive() || record.IsNested()) continue;
    if (complete)
      record.Complete();
    else
      record.Kill();
  }
}

bool TweenManager::IsTweening(const Object* target) const {
  if (!target) return false;
  for (uint32_t slot : _active) {
    const TweenRecord& record = *_records[slot];
    if (record.Alive() && record.BelongsTo(target)) return true;
  }
  return false;
}

size_t TweenManager::ActiveCount() const {
  size_t count = 0;
  for (uint32_t slot : _active)
    if (_records[slot]->Alive()) ++count;
  return count;
}

void TweenManager::Reap() {
  if (_busy > 0) return;
  // Recycling can run destructors that call Create; the raised count stops that from starting a
  // second Reap in the middle of this one.
  BusyScope busy(*this);
  size_t kept = 0;
  for (uint32_t slot : _active) {
    if (_records[slot]->Alive())
      _active[kept++] = slot;
    else
      _reaped.push_back(slot);
  }
  _active.resize(kept);
  // Recycled after the list is settled: dropping a callback runs the destructors of
  // whatever it captured, and those may reach for tweens.
  for (uint32_t slot : _reaped) {
    _records[slot]->Recycle();
    // Freed only after Recycle, so a tween made by a destructor cannot take a half-cleared record.
    _free.push_back(slot);
  }
  _reaped.clear();
}

}  // namespace engine
