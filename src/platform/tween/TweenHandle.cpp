/*
 * Carries each handle call to the pooled record it names. Record() looks up the slot and serial
 * afresh each time and no pointer is kept, so once the tween is over or the manager is gone it
 * gives null and setters do nothing. The Apply methods do the work of the fluent setters in
 * TweenHandle.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenRecord.h"

namespace engine {

TweenHandleBase::TweenHandleBase(const TweenRecord& record) : _slot(record.Slot()), _serial(record.Serial()) {}

TweenRecord* TweenHandleBase::Record() const {
  // Current(), unlike Find(), makes no manager, so asking about a handle has no side effects.
  const TweenManager* manager = TweenManager::Current();
  return manager ? manager->Resolve(_slot, _serial) : nullptr;
}

bool TweenHandleBase::IsActive() const { return Record() != nullptr; }

bool TweenHandleBase::IsPlaying() const {
  const TweenRecord* record = Record();
  return record && !record->Paused();
}

float TweenHandleBase::Duration() const {
  const TweenRecord* record = Record();
  return record ? record->GetSettings().duration : 0.0f;
}

void TweenHandleBase::Pause() {
  if (TweenRecord* record = Record()) record->SetPaused(true);
}

void TweenHandleBase::Play() {
  if (TweenRecord* record = Record()) record->SetPaused(false);
}

void TweenHandleBase::Kill(bool complete) {
  // Goes through the manager so its busy count is up while completion callbacks run, and the
  // record cannot be recycled under them.
  if (TweenRecord* record = Record()) TweenManager::Current()->Kill(*record, complete);
}

void TweenHandleBase::ApplyEase(Ease ease) {
  if (TweenRecord* record = Record()) {
    record->Configure().ease = ease;
    // Drops the overshoot or amplitude left by an earlier SetEase.
    record->Configure().easeShape = {};
  }
}

void TweenHandleBase::ApplyEaseShape(Ease ease, float overshootOrAmplitude, float period) {
  TweenRecord* record = Record();
  if (!record) return;
  auto& settings = record->Configure();
  settings.ease = ease;
  settings.easeShape = {};
  // One argument serves two meanings: amplitude for the three elastic eases, overshoot for the
  // others.
  const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
  if (elastic) {
    settings.easeShape.amplitude = overshootOrAmplitude;
    settings.easeShape.period = std::max(0.0f, period);
  } else {
    settings.easeShape.overshoot = overshootOrAmplitude;
  }
}

void TweenHandleBase::ApplyDelay(float seconds) {
  // Fixed once started, since GotoLocal subtracts the delay on each pass of a nested tween and a
  // change would shift its time.
  if (TweenRecord* record = Record(); record && !record->Started()) record->Configure().delay = std::max(0.0f, seconds);
}

void TweenHandleBase::ApplyLoops(int loops, LoopType type) {
  if (TweenRecord* record = Record()) {
    // Any negative count becomes -1, endless, and 0 becomes 1; 4 stays 4.
    record->Configure().loops = loops < 0 ? -1 : std::max(1, loops);
    record->Configure().loopType = type;
  }
}

void TweenHandleBase::ApplyRealTime(bool realTime) {
  if (TweenRecord* record = Record()) record->Configure().realTime = realTime;
}

void TweenHandleBase::ApplyLink(Object* object) {
  if (TweenRecord* record = Record()) record->SetLink(object);
}

void TweenHandleBase::ApplyOnStart(Callback fn) {
  if (TweenRecord* record = Record()) record->SetOnStart(std::move(fn));
}

void TweenHandleBase::ApplyOnStepComplete(Callback fn) {
  if (TweenRecord* record = Record()) record->SetOnStepComplete(std::move(fn));
}

void TweenHandleBase::ApplyOnComplete(Callback fn) {
  if (TweenRecord* record = Record()) record->SetOnComplete(std::move(fn));
}

}  // namespace engine
