#pragma once

#include "game/animators/TweenAnimator.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"

namespace game {

// Punches its object's local scale: it swells by AnimationPunchScale(), swings back and
// forth with AnimationVibrato() swings a second, each return past the start by
// AnimationElasticity() (0..1) of the swing, and settles on the scale the object had
// when it was created, over Duration(); then it rests. A cycle lasts Duration() + 0.05 s
// + NextAnimationDelay(): with the defaults, a punch of 0.05 every 1.45 s.
class PunchScaleAnimator : public TweenAnimator {
 public:
  static void DeclareFields(engine::Fields<PunchScaleAnimator>& fields);

  void Awake() override;

  const engine::Vector3& AnimationPunchScale() const { return _animationPunchScale; }
  void SetAnimationPunchScale(const engine::Vector3& punch) { _animationPunchScale = punch; }
  int AnimationVibrato() const { return _animationVibrato; }
  void SetAnimationVibrato(int vibrato) { _animationVibrato = vibrato; }
  float AnimationElasticity() const { return _animationElasticity; }
  void SetAnimationElasticity(float elasticity) { _animationElasticity = elasticity; }
  const engine::Vector3& SourceScale() const { return _sourceScale; }

 protected:
  // `needsRectTransform`: the object must be an interface element.
  explicit PunchScaleAnimator(bool needsRectTransform) : _needsRectTransform(needsRectTransform) {}

  bool HasElement() const override { return static_cast<bool>(_transform); }
  float AppendCycle(engine::Sequence& cycle) override;
  void AppendRestore(engine::Sequence& restore) override;

 private:
  // A short breath between the punch and the rest.
  static constexpr float kSettleSeconds = 0.05f;

  bool _needsRectTransform;
  engine::Ref<engine::Transform> _transform;
  engine::Vector3 _sourceScale = engine::Vector3::One();
  engine::Vector3 _animationPunchScale{0.05f, 0.05f, 0.05f};
  int _animationVibrato = 8;
  float _animationElasticity = 1.0f;
};

}  // namespace game
