#pragma once

#include <type_traits>

#include "platform/core/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAccessor.h"

namespace engine {

class Object;
class Transform;

// Making tweens. Every tween belongs to a target object: it reads and writes the
// target's property each frame while the target lives, and is dropped, untouched, once
// the target is destroyed. Other modules add their own shortcuts to this namespace on
// top of To() and Punch() (see GraphicTweens.h).
//
//   Tweens::Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete(landed);
//
// With no engine running, these log an error and hand back an inert handle.
namespace Tweens {

// Tweens any float, Vector2, Vector3 or Color property of `target` from its value when
// the tween starts (after its delay) to `to` over `duration` seconds.
template <Tweenable T>
Tween To(Object* target, std::type_identity_t<TweenAccessor::Getter<T>> getter,
         std::type_identity_t<TweenAccessor::Setter<T>> setter, const T& to, float duration);

// Like To() for angles in degrees: RotateMode::Shortest turns each axis the short way.
template <Tweenable T>
Tween ToAngle(Object* target, std::type_identity_t<TweenAccessor::Getter<T>> getter,
              std::type_identity_t<TweenAccessor::Setter<T>> setter, const T& to, float duration, RotateMode mode);

// Shakes a Vector3 property about its value by `punch` and settles back exactly on it:
// `vibrato` swings per second (at least one out and back), each return past the start
// by `elasticity` (0..1) of the swing.
Tween Punch(Object* target, TweenAccessor::Getter<Vector3> getter, TweenAccessor::Setter<Vector3> setter,
            const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// An empty sequence to fill with Append, Join, Insert, intervals and callbacks.
Sequence NewSequence();

// ---- transforms ------------------------------------------------------------------
Tween Move(Transform* transform, const Vector3& to, float duration);       // world position
Tween LocalMove(Transform* transform, const Vector3& to, float duration);  // local position
// Moves the world position by `by`, adding to it each frame rather than setting it, so
// several such moves at once (and other motion) add up.
Tween MoveBy(Transform* transform, const Vector3& by, float duration);
Tween Rotate(Transform* transform, const Vector3& eulerAngles, float duration,
             RotateMode mode = RotateMode::Shortest);  // world rotation
Tween LocalRotate(Transform* transform, const Vector3& eulerAngles, float duration,
                  RotateMode mode = RotateMode::Shortest);
Tween Scale(Transform* transform, const Vector3& to, float duration);  // local scale
Tween Scale(Transform* transform, float to, float duration);           // all three axes
Tween PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);  // local position
Tween PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);  // local rotation

// ---- killing -------------------------------------------------------------------
// Ends every tween and sequence of `target`, or linked to it (with `complete`, each first
// jumps to its end and runs its completion callback); tweens of it inside sequences drop
// out of them.
// Returns how many were ended.
int Kill(const Object* target, bool complete = false);
void KillAll(bool complete = false);
bool IsTweening(const Object* target);

}  // namespace Tweens

}  // namespace engine
