/*
 * Makes tweens and sequences by filling in records taken from the tween manager and handing back
 * handles to them. Tweeners pass through NewTweener, which checks the arguments, binds the getter
 * and setter and stores the end value; wrappers then set extra modes on the record before HandleOf
 * wraps it. A failure travels as a null record and comes out as a default-constructed handle. The
 * kill and query functions go straight to the manager, if there is one.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <utility>

#include "platform/core/LogStream.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenRecord.h"

namespace engine::Tweens {

namespace {

TweenRecord* NewRecord(TweenRecord::Kind kind, Object* target) {
  TweenManager* manager = TweenManager::Find();
  if (!manager) {
    LogStream::Emit(LogType::Error, "Tweens: no engine is running; the tween was not made");
    return nullptr;
  }
  return &manager->Create(kind, target);
}

template <Tweenable T>
TweenRecord* NewTweener(Object* target, TweenAccessor::Getter<T>&& getter, TweenAccessor::Setter<T>&& setter,
                        const T& to, float duration) {
  // Checked before a record is taken, so a rejected call leaves nothing in the manager. The
  // transform shortcuts rely on this for a null transform: their lambdas only capture the pointer,
  // and the call ends here before one can run.
  if (!target || !getter || !setter) {
    LogStream::Emit(LogType::Error, "Tweens: a tween needs a target, a getter and a setter; the tween was not made");
    return nullptr;
  }
  TweenRecord* record = NewRecord(TweenRecord::Kind::Tweener, target);
  if (!record) return nullptr;
  record->Accessor().Bind<T>(std::move(getter), std::move(setter));
  record->SetEndValue(TweenValue::Of(to));
  // A negative duration becomes 0, and so does NaN: std::max returns its first argument when the
  // comparison is false, so the argument order matters.
  record->Configure().duration = std::max(0.0f, duration);
  return record;
}

Tween HandleOf(TweenRecord* record) { return record ? Tween(*record) : Tween(); }

}  // namespace

template <Tweenable T>
Tween To(Object* target, std::type_identity_t<TweenAccessor::Getter<T>> getter,
         std::type_identity_t<TweenAccessor::Setter<T>> setter, const T& to, float duration) {
  return HandleOf(NewTweener<T>(target, std::move(getter), std::move(setter), to, duration));
}

template <Tweenable T>
Tween ToAngle(Object* target, std::type_identity_t<TweenAccessor::Getter<T>> getter,
              std::type_identity_t<TweenAccessor::Setter<T>> setter, const T& to, float duration, RotateMode mode) {
  TweenRecord* record = NewTweener<T>(target, std::move(getter), std::move(setter), to, duration);
  // Shortest measures the turn from the start angle: from 350 to 10 degrees the end becomes 370, a
  // turn of 20 instead of 340 the other way.
  if (record) record->SetShortestAngles(mode == RotateMode::Shortest);
  return HandleOf(record);
}

// The template bodies are defined here and not in the header, so each type needs an explicit
// instantiation; a further tweenable type must join this list or its callers fail to link.
#define HF_TWEENABLE(T)                                                                               \
  template Tween To<T>(Object*, TweenAccessor::Getter<T>, TweenAccessor::Setter<T>, const T&, float); \
  template Tween ToAngle<T>(Object*, TweenAccessor::Getter<T>, TweenAccessor::Setter<T>, const T&, float, RotateMode);
HF_TWEENABLE(float)
HF_TWEENABLE(Vector2)
HF_TWEENABLE(Vector3)
HF_TWEENABLE(Color)
#undef HF_TWEENABLE

Tween Punch(Object* target, TweenAccessor::Getter<Vector3> getter, TweenAccessor::Setter<Vector3> setter,
            const Vector3& punch, float duration, int vibrato, float elasticity) {
  // The punch goes in as the end value, which SetPunch turns from a destination into the size of
  // the swing around the start.
  TweenRecord* record = NewTweener<Vector3>(target, std::move(getter), std::move(setter), punch, duration);
  if (record) record->SetPunch(vibrato, elasticity);
  return HandleOf(record);
}

Sequence NewSequence() {
  // A sequence animates no property itself, so it skips NewTweener, whose checks would turn down
  // the null target.
  TweenRecord* record = NewRecord(TweenRecord::Kind::Sequence, nullptr);
  return record ? Sequence(*record) : Sequence();
}

// ---- transforms ------------------------------------------------------------------

Tween Move(Transform* t, const Vector3& to, float duration) {
  return To<Vector3>(
      t, [t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); }, to, duration);
}

Tween LocalMove(Transform* t, const Vector3& to, float duration) {
  return To<Vector3>(
      t, [t] { return t->LocalPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, to, duration);
}

Tween MoveBy(Transform* t, const Vector3& by, float duration) {
  // Built without To() because the additive flag is set on the record, not on the handle. The end
  // value is an offset: moves of 2 and 3 along x running together shift the object by 5.
  TweenRecord* record = NewTweener<Vector3>(
      t, [t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); }, by, duration);
  if (record) record->SetAdditive();
  return HandleOf(record);
}

Tween Rotate(Transform* t, const Vector3& eulerAngles, float duration, RotateMode mode) {
  return ToAngle<Vector3>(
      t, [t] { return t->EulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); }, eulerAngles, duration, mode);
}

Tween LocalRotate(Transform* t, const Vector3& eulerAngles, float duration, RotateMode mode) {
  return ToAngle<Vector3>(
      t, [t] { return t->LocalEulerAngles(); }, [t](Vector3 e) { t->SetLocalEulerAngles(e); }, eulerAngles, duration,
      mode);
}

Tween Scale(Transform* t, const Vector3& to, float duration) {
  return To<Vector3>(
      t, [t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, to, duration);
}

Tween Scale(Transform* t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

Tween PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(
      t, [t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, punch, duration, vibrato,
      elasticity);
}

Tween PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(
      t, [t] { return t->LocalPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, punch, duration, vibrato,
      elasticity);
}

Tween PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(
      t, [t] { return t->LocalEulerAngles(); }, [t](Vector3 e) { t->SetLocalEulerAngles(e); }, punch, duration, vibrato,
      elasticity);
}

// ---- killing -------------------------------------------------------------------

int Kill(const Object* target, bool complete) {
  // Without a manager there is nothing to end, so the count is 0 and no error is logged, unlike
  // when making a tween.
  TweenManager* manager = TweenManager::Current();
  return manager ? manager->KillTweensOf(target, complete) : 0;
}

void KillAll(bool complete) {
  if (TweenManager* manager = TweenManager::Current()) manager->KillAll(complete);
}

bool IsTweening(const Object* target) {
  TweenManager* manager = TweenManager::Current();
  return manager && manager->IsTweening(target);
}

}  // namespace engine::Tweens
