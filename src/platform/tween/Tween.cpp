/*
 * Decides where a tween starts and whether its end value is an offset. Both setters must come
 * before the tween starts, because Begin captures the start value and the change just once.
 */
#include "platform/tween/Tween.h"

#include "platform/core/LogStream.h"
#include "platform/tween/TweenRecord.h"

namespace engine {

Tween& Tween::SetRelative(bool relative) {
  if (TweenRecord* record = Record(); record && !record->Started()) record->Configure().relative = relative;
  return *this;
}

void Tween::ApplyFrom(const TweenValue& value, TweenValue::Kind kind) {
  TweenRecord* record = Record();
  if (!record || record->Started()) return;
  // Write reads a value as the property's own type, so the kinds must agree.
  if (record->GetKind() != TweenRecord::Kind::Tweener || record->Accessor().Kind() != kind) {
    LogStream::Emit(LogType::Error, "Tween.From: the start value's type does not match the tweened property");
    return;
  }
  record->SetStartValue(value);
}

}  // namespace engine
