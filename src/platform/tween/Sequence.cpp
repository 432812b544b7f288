/*
 * Builds a sequence's timeline by passing each step, pause or callback to the record behind the
 * handle. The adders first ask EditableRecord for that record and, on null, return the handle
 * unchanged, so a chain of calls carries on. Append, Join and Insert meet in Place, which turns
 * the placement into a start time.
 */
#include "platform/tween/Sequence.h"

#include <string>

#include "platform/core/LogStream.h"
#include "platform/tween/TweenRecord.h"

namespace engine {

Sequence& Sequence::Append(const TweenHandleBase& step) { return Place(step, Placement::Append, 0.0f); }

Sequence& Sequence::Join(const TweenHandleBase& step) { return Place(step, Placement::Join, 0.0f); }

Sequence& Sequence::Insert(float time, const TweenHandleBase& step) { return Place(step, Placement::At, time); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenRecord* record = EditableRecord("an interval")) record->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
  if (TweenRecord* record = EditableRecord("a callback"))
    record->InsertCallback(record->GetSettings().duration, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback fn) {
  if (TweenRecord* record = EditableRecord("a callback")) record->InsertCallback(time, std::move(fn));
  return *this;
}

Sequence& Sequence::Place(const TweenHandleBase& step, Placement placement, float time) {
  TweenRecord* record = EditableRecord("a step");
  if (!record) return *this;
  TweenRecord* child = RecordOf(step);
  if (!child) {
    LogStream::Emit(LogType::Warning, "Sequence: the tween to add is already over; nothing added");
    return *this;
  }
  // A sequence put into itself would become its own parent, so that case is turned away with the
  // tweens that cannot be inserted.
  if (child == record || !child->Insertable()) {
    LogStream::Emit(LogType::Error,
                    "Sequence: a tween can join one sequence only, before it starts playing; nothing added");
    return *this;
  }
  switch (placement) {
    case Placement::Append:
      // Intervals count towards the duration: after a 0.2 s step and a 0.5 s interval, the next
      // step starts at 0.7.
      time = record->GetSettings().duration;
      break;
    case Placement::Join:
      // Intervals and callbacks leave this time alone, so Join lines up with the last tween added.
      time = record->LastInsertTime();
      break;
    case Placement::At:
      break;
  }
  record->Insert(time, *child);
  return *this;
}

TweenRecord* Sequence::EditableRecord(const char* operation) const {
  TweenRecord* record = Record();
  if (!record) return nullptr;  // the sequence is over: nothing to add to
  if (!record->Editable()) {
    LogStream::Emit(LogType::Error, std::string("Sequence: cannot add ") + operation +
                                        " once the sequence has started or sits inside another");
    return nullptr;
  }
  return record;
}

}  // namespace engine
