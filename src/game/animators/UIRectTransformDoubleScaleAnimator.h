#pragma once

#include "game/animators/AnimatorLifeCycle.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"

namespace game {

// A double heartbeat of an interface element: its scale goes to the first scale and
// back, then to the second and back (1.04, then 1.08, 0.2 s per step by default), then
// rests. The steps keep the tween engine's default ease and GetEase() shapes the whole
// beat. A cycle lasts both beats plus 0.05 s plus NextAnimationDelay(): 1.65 s with
// the defaults.
class UIRectTransformDoubleScaleAnimator
    : public engine::Cloneable<UIRectTransformDoubleScaleAnimator, AnimatorLifeCycle> {
 public:
  HF_DESIGNER_FIELDS(UIRectTransformDoubleScaleAnimator);

  void Awake() override;

  const engine::Vector3& AnimationFirstScale() const { return _animationFirstScale; }
  const engine::Vector3& AnimationSecondScale() const { return _animationSecondScale; }
  engine::Ease GetEase() const { return _ease; }
  void SetEase(engine::Ease ease) { _ease = ease; }
  float GetStartDelay() const { return _startDelay; }
  float FirstScaleDuration() const { return _firstScaleDuration; }
  float SecondScaleDuration() const { return _secondScaleDuration; }
  float NextAnimationDelay() const { return _nextAnimationDelay; }
  const engine::Vector3& SourceScale() const { return _sourceScale; }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
  bool HasElement() const override { return static_cast<bool>(_rectTransform); }
  float StartDelay() const override { return _startDelay; }
  float AppendCycle(engine::Sequence& cycle) override;
  void AppendRestore(engine::Sequence& restore) override;

 private:
  static constexpr float kSettleSeconds = 0.05f;

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Vector3 _sourceScale = engine::Vector3::One();
  engine::Vector3 _animationFirstScale{1.04f, 1.04f, 1.04f};
  engine::Vector3 _animationSecondScale{1.08f, 1.08f, 1.08f};
  engine::Ease _ease = engine::Ease::OutSine;
  float _startDelay = 0.0f;
  float _firstScaleDuration = 0.2f;
  float _secondScaleDuration = 0.2f;
  float _nextAnimationDelay = 0.8f;
};

}  // namespace game
