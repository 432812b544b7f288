#pragma once

#include "game/animators/PropertyAnimator.h"
#include "game/animators/ScaleProperty.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace game {

// Punches its object's local scale: it swells by AnimationPunchScale(), swings back and
// forth with AnimationVibrato() swings a second, each return past the start by
// AnimationElasticity() (0..1) of the swing, and settles on the scale the object had
// when it was created, over Duration(); then it rests. A cycle lasts Duration() + 0.05 s
// + NextAnimationDelay(): with the defaults, a punch of 0.05 every 1.45 s. Element is
// engine::RectTransform for an interface element.
template <class Element>
class PunchScaleAnimator : public PropertyAnimator<ScaleProperty<Element>> {
 public:
  static void DeclareFields(engine::Fields<PunchScaleAnimator>& fields) {
    HF_FIELD(_animationPunchScale);
    HF_FIELD(_animationVibrato).Min(0);
    HF_FIELD(_animationElasticity).Range(0, 1);
    fields.template Inherit<TweenAnimator>();
  }

  const engine::Vector3& AnimationPunchScale() const { return _animationPunchScale; }
  int AnimationVibrato() const { return _animationVibrato; }
  float AnimationElasticity() const { return _animationElasticity; }

 protected:
  float AppendCycle(engine::Sequence& cycle) override {
    cycle.Append(engine::Tweens::PunchScale(this->Element(), _animationPunchScale, this->Duration(), _animationVibrato,
                                            _animationElasticity)
                     .SetEase(this->GetEase()));
    return this->Duration() + kSettleSeconds + this->NextAnimationDelay();
  }

 private:
  // A short breath between the punch and the rest.
  static constexpr float kSettleSeconds = 0.05f;

  engine::Vector3 _animationPunchScale{0.05f, 0.05f, 0.05f};
  int _animationVibrato = 8;
  float _animationElasticity = 1.0f;
};

}  // namespace game
