#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

// A handle on a timeline of tweens, pauses and callbacks that play as one:
//   Tweens::NewSequence()
//       .Append(Tweens::Scale(t, 1.1f, 0.2f))
//       .Join(GraphicTweens::Fade(image, 0.5f, 0.2f))   // alongside the scale
//       .AppendInterval(0.5f)
//       .AppendCallback([this] { Done(); })
//       .SetLink(this).SetLoops(-1, LoopType::Yoyo);
// Steps go in before the sequence starts (it starts on the next tween pass). Tweens put
// in a sequence are driven by it: their own delay and loops play inside their slot
// (endless loops count once), and their update mode is the sequence's. A step whose
// target is destroyed drops out; the rest of the timeline plays on. Callbacks fire when
// the playhead crosses them, in either direction of a yoyo.
class Sequence final : public TweenHandle<Sequence> {
 public:
  using TweenHandle::TweenHandle;

  // After everything so far (intervals included).
  Sequence& Append(const TweenHandleBase& step);
  // At the same time as the step added last.
  Sequence& Join(const TweenHandleBase& step);
  // At `time` seconds from the sequence's start, whatever else is there.
  Sequence& Insert(float time, const TweenHandleBase& step);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback fn);
  Sequence& InsertCallback(float time, Callback fn);

 private:
  enum class Placement { Append, Join, At };
  Sequence& Place(const TweenHandleBase& step, Placement placement, float time);
  TweenRecord* EditableRecord(const char* operation) const;
};

}  // namespace engine
