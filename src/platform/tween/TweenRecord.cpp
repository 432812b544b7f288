#include "platform/tween/TweenRecord.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace engine {

namespace {

// The punch path: out to the full punch, back past the start by the elasticity, and so
// on, each swing weaker than the last, until it rests on the start value at point n.
float PunchPoint(int index, int count, float elasticity) {
  if (index <= 0 || index >= count) return 0.0f;
  const float strength = static_cast<float>(count - index) / static_cast<float>(count - 1);
  return index % 2 == 1 ? strength : -strength * elasticity;
}

// A pathological loop shorter than a frame wraps this often per frame at most.
constexpr int kMaxLoopWrapsPerStep = 1000;

}  // namespace

// ---- pool life -----------------------------------------------------------------

void TweenRecord::Open(Kind kind, uint64_t serial, Object* target, Ease ease) {
  _serial = serial;
  _kind = kind;
  _alive = true;
  _paused = false;
  _started = false;
  _nestedCompleted = false;
  _parent = nullptr;
  _target = Ref<Object>(target);
  _hasTarget = target != nullptr;
  SetLink(nullptr);
  _settings = Settings{};
  _settings.ease = kind == Kind::Sequence ? Ease::Linear : ease;
  _delayElapsed = 0.0f;
  _position = 0.0f;
  _completedLoops = 0;
  _endValue = _fromValue = _start = _end = _change = _applied = TweenValue{};
  _hasFromValue = _additive = _shortestAngles = _punch = false;
  _punchVibrato = 10;
  _punchElasticity = 1.0f;
  _lastInsertTime = 0.0f;
  _playhead = -1.0f;
}

void TweenRecord::Recycle() {
  _alive = false;
  _parent = nullptr;
  _accessor.Clear();
  _target.Reset();
  _hasTarget = false;
  _link.Reset();
  _hasLink = false;
  _entries.clear();
  _onStart = nullptr;
  _onStepComplete = nullptr;
  _onComplete = nullptr;
}

void TweenRecord::SetLink(Object* link) {
  _link = Ref<Object>(link);
  _hasLink = link != nullptr;
}

void TweenRecord::SetStartValue(const TweenValue& value) {
  _fromValue = value;
  _hasFromValue = true;
}

void TweenRecord::SetPunch(int vibrato, float elasticity) {
  _punch = true;
  _punchVibrato = std::max(0, vibrato);
  _punchElasticity = Mathf::Clamp01(elasticity);
}

// ---- a sequence's timeline -------------------------------------------------------

void TweenRecord::Insert(float time, TweenRecord& child) {
  time = std::max(0.0f, time);
  const float length = child.NestedLength();
  child._parent = this;
  Entry entry;
  entry.time = time;
  entry.length = length;
  entry.child = &child;
  entry.childSerial = child._serial;
  // Kept in time order; steps at the same time keep the order they were added in.
  const auto at =
      std::upper_bound(_entries.begin(), _entries.end(), time, [](float t, const Entry& e) { return t < e.time; });
  _entries.insert(at, std::move(entry));
  _settings.duration = std::max(_settings.duration, time + length);
  _lastInsertTime = time;
}

void TweenRecord::InsertCallback(float time, Callback fn) {
  time = std::max(0.0f, time);
  Entry entry;
  entry.time = time;
  entry.callback = std::move(fn);
  const auto at =
      std::upper_bound(_entries.begin(), _entries.end(), time, [](float t, const Entry& e) { return t < e.time; });
  _entries.insert(at, std::move(entry));
  _settings.duration = std::max(_settings.duration, time);
}

void TweenRecord::AppendInterval(float seconds) { _settings.duration += std::max(0.0f, seconds); }

float TweenRecord::NestedLength() const {
  const int loops = _settings.loops > 0 ? _settings.loops : 1;
  return std::max(0.0f, _settings.delay) + std::max(0.0f, _settings.duration) * static_cast<float>(loops);
}

// ---- play ----------------------------------------------------------------------

void TweenRecord::Step(float deltaTime) {
  if (!_alive || _paused) return;
  if (TargetGone()) {
    Kill();
    return;
  }
  if (!_started) {
    if (_delayElapsed < _settings.delay) {
      _delayElapsed += deltaTime;
      if (_delayElapsed < _settings.delay) return;
      deltaTime = _delayElapsed - _settings.delay;  // the part of this frame after the delay
    }
    if (!Begin()) return;
  }
  Advance(deltaTime);
}

void TweenRecord::Complete() {
  if (!_alive) return;
  if (IsNested() || TargetGone()) {
    Kill();
    return;
  }
  if (!_started && !Begin()) return;
  const int loops = _settings.loops == 0 ? 1 : _settings.loops;
  const int last = loops > 0 ? loops - 1 : _completedLoops;
  if (Render(last, _settings.duration)) Finish();
}

void TweenRecord::Kill() {
  if (!_alive) return;
  _alive = false;
  for (const Entry& entry : _entries)
    if (TweenRecord* child = LiveChild(entry)) child->Kill();
}

bool TweenRecord::Begin() {
  _started = true;
  _playhead = -1.0f;
  if (_kind == Kind::Tweener && !CaptureStartValue()) return false;
  return Fire(&TweenRecord::_onStart);
}

bool TweenRecord::CaptureStartValue() {
  if (TargetGone()) {
    Kill();
    return false;
  }
  if (_additive) {
    _start = _applied = TweenValue{};
    _end = _change = _endValue;
    return true;
  }
  _start = _hasFromValue ? _fromValue : _accessor.Read();
  if (_punch) {
    _end = _start;
    _change = _endValue;
    return true;
  }
  _end = _settings.relative ? _start + _endValue : _endValue;
  // The short way round turns by less than the plain difference but still lands on the
  // angles asked for (10, not 370), the same orientation.
  const bool shortest = _shortestAngles && !_settings.relative;
  _change = (shortest ? _end.ShortestTurnFrom(_start) : _end) - _start;
  return true;
}

void TweenRecord::Advance(float deltaTime) {
  const float duration = _settings.duration;
  const int loops = _settings.loops == 0 ? 1 : _settings.loops;
  if (duration <= 0.0f) {
    // Nothing to play out: land on the end (an endless loop of nothing ends too).
    if (Render(loops > 0 ? loops - 1 : 0, 0.0f)) Finish();
    return;
  }
  _position += deltaTime;
  int wraps = 0;
  while (_position >= duration) {
    if (!Render(_completedLoops, duration)) return;
    if (loops > 0 && _completedLoops + 1 >= loops) {
      Finish();
      return;
    }
    _position -= duration;
    ++_completedLoops;
    if (_kind == Kind::Sequence && _settings.loopType != LoopType::Yoyo) Rewind();
    if (!Fire(&TweenRecord::_onStepComplete)) return;
    if (++wraps >= kMaxLoopWrapsPerStep) _position = std::fmod(_position, duration);
  }
  Render(_completedLoops, _position);
}

void TweenRecord::Finish() {
  if (!Fire(&TweenRecord::_onStepComplete)) return;
  Callback done = std::move(_onComplete);
  _onComplete = nullptr;
  const bool targetAlive = !TargetGone();
  Kill();
  if (done && targetAlive) done();
}

bool TweenRecord::Render(int loop, float time) {
  return _kind == Kind::Tweener ? RenderTweener(loop, time) : RenderSequence(loop, time);
}

bool TweenRecord::RenderTweener(int loop, float time) {
  if (TargetGone()) {
    Kill();
    return false;
  }
  const float duration = _settings.duration;
  // A negative time means "before the start", which matters for zero-length tweens.
  float progress = duration > 0.0f ? Mathf::Clamp01(time / duration) : (time < 0.0f ? 0.0f : 1.0f);
  if (Backward(loop)) progress = 1.0f - progress;
  const float eased = EaseCurve::Evaluate(_settings.ease, progress, _settings.easeShape);

  TweenValue value;
  if (_punch) {
    value = _start + _change * PunchOffset(eased);
  } else {
    const TweenValue offset =
        _settings.loopType == LoopType::Incremental ? _change * static_cast<float>(loop) : TweenValue{};
    // The end is written as captured, not recomputed, so a finished tween sits exactly on it.
    value = eased >= 1.0f ? _end + offset : _start + offset + _change * eased;
  }
  if (_additive) {
    const TweenValue delta = value - _applied;
    _applied = value;
    _accessor.Write(_accessor.Read() + delta);
  } else {
    _accessor.Write(value);
  }
  return _alive;
}

float TweenRecord::PunchOffset(float progress) const {
  if (progress <= 0.0f || progress >= 1.0f) return 0.0f;
  // The vibrato is swings per second; every punch makes at least one swing out and back.
  const int points = std::max(2, static_cast<int>(static_cast<float>(_punchVibrato) * _settings.duration));
  const float x = progress * static_cast<float>(points);
  const int index = std::min(static_cast<int>(x), points - 1);
  return Mathf::LerpUnclamped(PunchPoint(index, points, _punchElasticity),
                              PunchPoint(index + 1, points, _punchElasticity), x - static_cast<float>(index));
}

bool TweenRecord::RenderSequence(int loop, float time) {
  const float duration = _settings.duration;
  const float local = Backward(loop) ? duration - time : time;
  float at = local;
  // A sequence's own ease reshapes its whole timeline (Linear leaves times exact).
  if (duration > 0.0f && _settings.ease != Ease::Linear && local > 0.0f && local < duration)
    at = duration * EaseCurve::Evaluate(_settings.ease, local / duration, _settings.easeShape);
  return GotoTime(at);
}

bool TweenRecord::GotoTime(float now) {
  const float before = _playhead;
  _playhead = now;
  // Only steps whose time span the playhead crosses are played, so a step still waiting
  // for its turn never overwrites what an earlier step is doing to the same property.
  if (now >= before) {
    for (size_t i = 0; i < _entries.size(); ++i) {
      const Entry& entry = _entries[i];
      if (entry.child) {
        if (TweenRecord* child = LiveChild(entry); child && now >= entry.time && before < entry.time + entry.length)
          child->GotoLocal(now - entry.time);
      } else if (before < entry.time && entry.time <= now && !FireEntry(entry)) {
        return false;
      }
      if (!_alive) return false;
    }
  } else {
    for (size_t i = _entries.size(); i-- > 0;) {
      const Entry& entry = _entries[i];
      if (entry.child) {
        if (TweenRecord* child = LiveChild(entry); child && now <= entry.time + entry.length && before >= entry.time)
          child->GotoLocal(now - entry.time);
      } else if (now <= entry.time && entry.time < before && !FireEntry(entry)) {
        return false;
      }
      if (!_alive) return false;
    }
  }
  return _alive;
}

void TweenRecord::GotoLocal(float time) {
  if (!_alive) return;
  const float t = time - std::max(0.0f, _settings.delay);
  if (t < 0.0f && !_started) return;
  if (!_started && !Begin()) return;
  const float duration = _settings.duration;
  const int loops = _settings.loops > 0 ? _settings.loops : 1;
  const float total = duration * static_cast<float>(loops);
  int loop = 0;
  float loopTime = t;
  if (t >= 0.0f) {
    if (duration <= 0.0f) {
      loop = loops - 1;
      loopTime = 0.0f;
    } else {
      const float clamped = std::min(t, total);
      loop = std::min(static_cast<int>(clamped / duration), loops - 1);
      loopTime = clamped - static_cast<float>(loop) * duration;
    }
  }
  if (!Render(loop, loopTime)) return;
  const bool atEnd = t >= total;
  if (atEnd && !_nestedCompleted) {
    _nestedCompleted = true;
    Fire(&TweenRecord::_onComplete);
  } else if (!atEnd) {
    _nestedCompleted = false;
  }
}

void TweenRecord::Rewind() {
  _nestedCompleted = false;
  if (_kind == Kind::Tweener) {
    if (_started) RenderTweener(0, -1.0f);
    return;
  }
  for (size_t i = _entries.size(); i-- > 0;)
    if (TweenRecord* child = LiveChild(_entries[i]); child && child->_started) child->Rewind();
  _playhead = -1.0f;
}

TweenRecord* TweenRecord::LiveChild(const Entry& entry) const {
  TweenRecord* child = entry.child;
  return child && child->_serial == entry.childSerial && child->_alive ? child : nullptr;
}

bool TweenRecord::Fire(Callback TweenRecord::*member) {
  if (!(this->*member)) return _alive;
  if (TargetGone()) {
    Kill();
    return false;
  }
  // Moved out while it runs, so a callback that sets a new one does not destroy itself.
  Callback fn = std::move(this->*member);
  this->*member = nullptr;
  const uint64_t serial = _serial;
  fn();
  if (_serial == serial && !(this->*member)) this->*member = std::move(fn);
  return _alive;
}

bool TweenRecord::FireEntry(const Entry& entry) {
  if (TargetGone()) {
    Kill();
    return false;
  }
  if (entry.callback) entry.callback();
  return _alive;
}

}  // namespace engine
