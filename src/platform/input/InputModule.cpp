/*
 * Collects raw events between frames and replays them once per frame into a list of fingers and a
 * table of key states. RunStage first ages the last frame's state, then applies queued events
 * until one would overwrite a phase or key change that readers have not seen yet. That event and
 * those behind it stay queued for the next frame. Typed text goes round the queue through a buffer
 * of its own. The getters only read the result, so it holds still between two input stages.
 */
#include "platform/input/InputModule.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/LogStream.h"
#include "platform/input/InputObserver.h"

namespace engine {

InputModule::InputModule(Engine& engine) : _engine(engine) {
  _queue.reserve(256);
  _pendingText.reserve(64);
  _inputString.reserve(64);
  _fingers.reserve(kMaxTouches);
  _engine.AddSystem(FrameStage::Input, this);
}

InputModule::~InputModule() { _engine.RemoveSystem(this); }

void InputModule::Push(const RawInputEvent& event) {
  // The observer comes before the merging below, so it also sees the moves that the queue drops.
  if (_observer) _observer->OnInput(event);
  // A burst of motion between two frames only needs its last position: the finger's
  // travel is the difference between frames either way.
  if (event.kind == RawInputEvent::Kind::PointerMove && !_queue.empty()) {
    // Only the newest entry may be merged, which keeps the order between fingers: moves of A, A,
    // B, A are queued as A, B, A.
    RawInputEvent& last = _queue.back();
    if (last.kind == RawInputEvent::Kind::PointerMove && last.pointerId == event.pointerId) {
      last.position = event.position;
      return;
    }
  }
  _queue.push_back(event);
}

void InputModule::PushText(std::string_view utf8) {
  if (_observer) _observer->OnText(utf8);
  _pendingText.append(utf8);
}

void InputModule::SetScreenSize(int width, int height) {
  _screenWidth = std::max(0, width);
  _screenHeight = std::max(0, height);
}

int InputModule::TouchCount() const {
  if (_gameInputTaken) return 0;
  const int count = static_cast<int>(_fingers.size());
  return _multiTouchEnabled ? count : std::min(count, 1);
}

std::optional<Touch> InputModule::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) return std::nullopt;
  return _fingers[static_cast<size_t>(index)].touch;
}

std::optional<Touch> InputModule::Pointer() const {
  // Searched by id because the index can differ: once finger 0 is lifted, finger 1 stands at index
  // 0. Taken game input does not hide the pointer.
  for (const Finger& finger : _fingers)
    if (finger.touch.fingerId == 0) return finger.touch;
  return std::nullopt;
}

void InputModule::RunStage(FrameStage stage) {
  if (stage != FrameStage::Input) return;
  // Ageing must come first: it clears the one-frame phases that would otherwise hold back the
  // queue.
  BeginFrame();
  ApplyQueue();
  // All text typed since the last stage becomes this frame's text. The swap leaves the previous
  // frame's text in the pending buffer, and without the clear it would be reported again.
  _inputString.swap(_pendingText);
  _pendingText.clear();
}

bool InputModule::IsOneFramePhase(TouchPhase phase) {
  return phase == TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

void InputModule::BeginFrame() {
  // Lifted fingers were kept for one frame so that readers could see the end. Erasing keeps the
  // others in the order they went down, which GetTouch's index relies on.
  std::erase_if(_fingers, [](const Finger& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
  });
  if (!_multiTouchEnabled && _fingers.size() > 1) _fingers.resize(1);
  if (_fingers.size() < kMaxTouches) _touchLimitTold = false;
  for (Finger& finger : _fingers) {
    finger.touch.phase = TouchPhase::Stationary;
    finger.touch.deltaPosition = Vector2::Zero();
  }
  for (KeyState& key : _keys) key.wentDown = key.wentUp = false;
  // The scroll position is left alone, so it still tells where the wheel last turned.
  _scrollDelta = Vector2::Zero();
}

void InputModule::ApplyQueue() {
  // The first event of a frame never conflicts (BeginFrame cleared every one-frame
  // phase), so the queue always drains, one conflict per frame at worst.
  size_t applied = 0;
  while (applied < _queue.size() && !Conflicts(_queue[applied])) Apply(_queue[applied++]);
  // What was not applied moves to the front in its old order. For down and up of a new finger, the
  // first frame applies the down (Began) and keeps the up, and the second applies it (Ended).
  _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

bool InputModule::Conflicts(const RawInputEvent& event) const {
  using Kind = RawInputEvent::Kind;
  switch (event.kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
    case Kind::PointerCancel: {
      const Finger* finger = FindFinger(event.pointerId);
      // Even a move waits behind Began; an unknown finger has nothing to overwrite.
      return finger && IsOneFramePhase(finger->touch.phase);
    }
    case Kind::CancelAll:
      return std::any_of(_fingers.begin(), _fingers.end(),
                         [](const Finger& f) { return IsOneFramePhase(f.touch.phase); });
    case Kind::KeyDown:
      // Only a second change of the same kind waits. Down and up of a key can share a frame, which
      // then has both flags set and the key no longer held.
      return _keys[Index(event.key)].wentDown;
    case Kind::KeyUp:
      return _keys[Index(event.key)].wentUp;
    case Kind::Scroll:
      return false;  // turns of one frame add up
  }
  return false;
}

void InputModule::Apply(const RawInputEvent& event) {
  using Kind = RawInputEvent::Kind;
  switch (event.kind) {
    case Kind::PointerDown:
      PressPointer(event);
      break;
    case Kind::PointerMove:
      if (Finger* finger = FindFinger(event.pointerId)) MovePointer(*finger, event.position);
      break;
    case Kind::PointerUp:
      if (Finger* finger = FindFinger(event.pointerId)) {
        // The lift may bring a last bit of travel, so the delta is updated before Ended replaces
        // the phase.
        MovePointer(*finger, event.position);
        finger->touch.phase = TouchPhase::Ended;
      }
      break;
    case Kind::PointerCancel:
      if (Finger* finger = FindFinger(event.pointerId)) finger->touch.phase = TouchPhase::Canceled;
      break;
    case Kind::CancelAll:
      for (Finger& finger : _fingers) finger.touch.phase = TouchPhase::Canceled;
      for (KeyState& key : _keys)
        if (key.held) {
          key.held = false;
          key.wentUp = true;
        }
      break;
    case Kind::KeyDown: {
      KeyState& key = _keys[Index(event.key)];
      // A down for a key already held is no new press, and below an up for a key not held is no
      // release.
      if (!key.held) key.wentDown = true;
      key.held = true;
      break;
    }
    case Kind::KeyUp: {
      KeyState& key = _keys[Index(event.key)];
      if (key.held) key.wentUp = true;
      key.held = false;
      break;
    }
    case Kind::Scroll:
      _scrollDelta += event.scroll;
      _scrollPosition = event.position;
      break;
  }
}

void InputModule::PressPointer(const RawInputEvent& event) {
  if (Finger* existing = FindFinger(event.pointerId)) {
    // A second "down" without an "up" (a backend that lost an event): the finger moved.
    MovePointer(*existing, event.position);
    return;
  }
  // An ignored finger is not stored, so its later moves and its up find no entry and do nothing.
  if (!_multiTouchEnabled && !_fingers.empty()) return;
  if (_fingers.size() >= kMaxTouches) {
    if (!_touchLimitTold)
      LogStream::Emit(LogType::Warning, "Input - more than " + std::to_string(kMaxTouches) +
                                            " fingers at once; the others are ignored until one is lifted");
    // Keeps the log to one warning until BeginFrame finds a free place again.
    _touchLimitTold = true;
    return;
  }
  Finger finger;
  finger.pointerId = event.pointerId;
  finger.touch.fingerId = LowestFreeFingerId();
  finger.touch.position = event.position;
  finger.touch.phase = TouchPhase::Began;
  _fingers.push_back(finger);
}

void InputModule::MovePointer(Finger& finger, Vector2 position) {
  Touch& touch = finger.touch;
  if (position == touch.position) return;
  // Adds up because one frame can apply several moves of a finger: from (10, 10) to (14, 10) and
  // on to (14, 16) gives a delta of (4, 6).
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
}

InputModule::Finger* InputModule::FindFinger(int64_t pointerId) {
  for (Finger& finger : _fingers)
    if (finger.pointerId == pointerId) return &finger;
  return nullptr;
}

const InputModule::Finger* InputModule::FindFinger(int64_t pointerId) const {
  return const_cast<InputModule*>(this)->FindFinger(pointerId);
}

// With ids 0 and 2 in use this gives 1. A lifted finger holds its id until BeginFrame erases it.
// The loop ends because the list is finite, and PressPointer calls it with fewer than kMaxTouches
// fingers stored.
int InputModule::LowestFreeFingerId() const {
  for (int id = 0;; ++id)
    if (std::none_of(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.touch.fingerId == id; }))
      return id;
}

}  // namespace engine
