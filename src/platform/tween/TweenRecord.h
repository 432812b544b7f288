#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenAccessor.h"
#include "platform/tween/TweenValue.h"

namespace engine {

// One tween or sequence as the tween manager keeps it: its settings, its play state and,
// for a sequence, its timeline. Records are pooled and live many lives; a serial number
// names the current life, so a handle from an earlier one finds nothing.
//
// A record with a target checks that the target is alive before every read, write and
// callback, and dies quietly the moment it is not.
class TweenRecord {
 public:
  enum class Kind { Tweener, Sequence };

  // What designers set through a handle.
  struct Settings {
    float duration = 0.0f;  // one loop; a sequence's is the length of its timeline
    float delay = 0.0f;
    int loops = 1;  // -1 loops for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseCurve::Shape easeShape;
    bool realTime = false;  // unscaled frame time: runs on while the game is paused
    bool relative = false;  // the end value is an offset from the start value
  };

  using Callback = std::function<void()>;

  // Room for the steps of a usual sequence from the start, so that a record reused for
  // a longer sequence than it held before rarely has to grow in the middle of play.
  explicit TweenRecord(uint32_t slot) : _slot(slot) { _entries.reserve(kStepsKept); }
  TweenRecord(const TweenRecord&) = delete;
  TweenRecord& operator=(const TweenRecord&) = delete;

  // ---- pool life ---------------------------------------------------------------
  void Open(Kind kind, uint64_t serial, Object* target, Ease ease);
  // Lets go of everything the last life held (callbacks, target, timeline); keeps capacity.
  void Recycle();
  uint32_t Slot() const { return _slot; }
  uint64_t Serial() const { return _serial; }
  bool Alive() const { return _alive; }
  Kind GetKind() const { return _kind; }
  bool IsNested() const { return _parent != nullptr; }
  bool Started() const { return _started; }
  bool Paused() const { return _paused; }
  void SetPaused(bool paused) { _paused = paused; }
  Settings& Configure() { return _settings; }
  const Settings& GetSettings() const { return _settings; }
  Object* Target() const { return _target.Get(); }
  // A further object the record dies with (a sequence's owner, say).
  Object* Link() const { return _link.Get(); }
  void SetLink(Object* link);
  bool TargetGone() const { return (_hasTarget && !_target) || (_hasLink && !_link); }
  bool BelongsTo(const Object* object) const { return object && (Target() == object || Link() == object); }

  // ---- what a tweener animates -------------------------------------------------
  TweenAccessor& Accessor() { return _accessor; }
  void SetEndValue(const TweenValue& value) { _endValue = value; }
  void SetStartValue(const TweenValue& value);
  // Moves by the end value, adding each frame's change to whatever the property holds,
  // so several additive tweens on one property add up.
  void SetAdditive() { _additive = true; }
  void SetShortestAngles(bool shortest) { _shortestAngles = shortest; }
  // Swings around the start value by the end value and settles back on it.
  void SetPunch(int vibrato, float elasticity);

  void SetOnStart(Callback fn) { _onStart = std::move(fn); }
  void SetOnStepComplete(Callback fn) { _onStepComplete = std::move(fn); }
  void SetOnComplete(Callback fn) { _onComplete = std::move(fn); }

  // ---- a sequence's timeline ---------------------------------------------------
  // Whether steps may still be added: a sequence that has not started and is not itself
  // inside another.
  bool Editable() const { return _alive && _kind == Kind::Sequence && !_started && !IsNested(); }
  // Whether this record may go into a sequence: alive, not started, not already inside one.
  bool Insertable() const { return _alive && !_started && !IsNested(); }
  void Insert(float time, TweenRecord& child);
  void InsertCallback(float time, Callback fn);
  void AppendInterval(float seconds);
  float LastInsertTime() const { return _lastInsertTime; }
  // Time the record takes inside a sequence: delay plus its loops (endless counts once).
  float NestedLength() const;

  // ---- play --------------------------------------------------------------------
  // One frame of a top-level record.
  void Step(float deltaTime);
  // Jumps to the end (of the last loop, or of the current one when endless), runs the
  // completion callback and dies.
  void Complete();
  // Dies without touching the target or running callbacks; a sequence takes its steps along.
  void Kill();

 private:
  struct Entry {
    float time = 0.0f;
    float length = 0.0f;           // a child's nested length; 0 for a callback
    TweenRecord* child = nullptr;  // null: a callback entry
    uint64_t childSerial = 0;
    Callback callback;
  };

  bool Begin();
  bool CaptureStartValue();
  void Advance(float deltaTime);
  void Finish();
  bool Render(int loop, float time);
  bool RenderTweener(int loop, float time);
  bool RenderSequence(int loop, float time);
  bool GotoTime(float now);
  void GotoLocal(float time);
  void Rewind();
  bool Backward(int loop) const { return _settings.loopType == LoopType::Yoyo && loop % 2 == 1; }
  float PunchOffset(float progress) const;
  TweenRecord* LiveChild(const Entry& entry) const;
  // Runs a callback kept in a member, leaving it in place unless the callback replaced it.
  bool Fire(Callback TweenRecord::*member);
  bool FireEntry(const Entry& entry);

  const uint32_t _slot;
  uint64_t _serial = 0;
  Kind _kind = Kind::Tweener;
  bool _alive = false;
  bool _paused = false;
  bool _started = false;
  bool _nestedCompleted = false;
  TweenRecord* _parent = nullptr;
  Ref<Object> _target;
  bool _hasTarget = false;
  Ref<Object> _link;
  bool _hasLink = false;
  Settings _settings;

  // Play state of a top-level record.
  float _delayElapsed = 0.0f;
  float _position = 0.0f;  // time into the current loop
  int _completedLoops = 0;

  // Tweener.
  TweenAccessor _accessor;
  TweenValue _endValue;
  TweenValue _fromValue;
  bool _hasFromValue = false;
  bool _additive = false;
  bool _shortestAngles = false;
  bool _punch = false;
  int _punchVibrato = 10;
  float _punchElasticity = 1.0f;
  TweenValue _start;
  TweenValue _end;
  TweenValue _change;
  TweenValue _applied;  // additive: the part of the change already added

  // Sequence.
  static constexpr size_t kStepsKept = 8;
  std::vector<Entry> _entries;
  float _lastInsertTime = 0.0f;
  float _playhead = -1.0f;

  Callback _onStart;
  Callback _onStepComplete;
  Callback _onComplete;
};

}  // namespace engine
