#pragma once

#include "game/animators/TweenAnimator.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"

namespace game {

// Pulses its object's local scale: x and y to AnimationScale() (the depth stays as it
// was), then back to the scale the object had when it was created, one step each, then
// a rest. The base of the transform and UI rectangle scale animators and the play button.
class ScalePulseAnimator : public TweenAnimator {
 public:
  static void DeclareFields(engine::Fields<ScalePulseAnimator>& fields);

  void Awake() override;

  const engine::Vector2& AnimationScale() const { return _animationScale; }
  void SetAnimationScale(const engine::Vector2& scale) { _animationScale = scale; }
  const engine::Vector3& SourceScale() const { return _sourceScale; }

 protected:
  // `needsRectTransform`: the object must be an interface element.
  explicit ScalePulseAnimator(bool needsRectTransform) : _needsRectTransform(needsRectTransform) {}

  bool HasElement() const override { return static_cast<bool>(_transform); }
  float AppendCycle(engine::Sequence& cycle) override;
  void AppendRestore(engine::Sequence& restore) override;

 private:
  bool _needsRectTransform;
  engine::Ref<engine::Transform> _transform;
  engine::Vector3 _sourceScale = engine::Vector3::One();
  engine::Vector2 _animationScale{1.04f, 1.04f};
};

}  // namespace game
