#pragma once

#include "game/animators/PropertyAnimator.h"
#include "game/animators/RotationProperty.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Spins an interface element (a loading wheel, a sun): one full turn about the chosen
// axis in 4 s (Linear), then at once the next. The turn goes to -360 degrees (Forwards)
// or +360 (Backwards) on that axis and 0 on the others, through the plain angle values,
// so from an angle of 0 the element makes exactly one turn; the element's rotation reads
// 0..360 again at each new cycle, so every cycle is a full turn.
//
// Direction and axis are read once per run, after the start delay: a change takes effect
// at the next StartAnimation().
class UIRectTransformFullRotationAnimator
    : public engine::Cloneable<UIRectTransformFullRotationAnimator, PropertyAnimator<RotationProperty>> {
 public:
  HF_DESIGNER_FIELDS(UIRectTransformFullRotationAnimator);

  enum class RotateDirectionType { Forwards = 0, Backwards = 1 };
  HF_DESCRIBE_NESTED_ENUM(RotateDirectionType, Forwards, Backwards)
  enum class RotateAxisType { X = 0, Y = 1, Z = 2 };
  HF_DESCRIBE_NESTED_ENUM(RotateAxisType, X, Y, Z)

  UIRectTransformFullRotationAnimator() : Cloneable(engine::Ease::Linear, 4.0f, 0.0f) {}

  RotateDirectionType GetRotateDirectionType() const { return _rotateDirectionType; }
  RotateAxisType GetRotateAxisType() const { return _rotateAxisType; }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
  void OnRunStarted() override;
  float AppendCycle(engine::Sequence& cycle) override;

 private:
  RotateDirectionType _rotateDirectionType = RotateDirectionType::Forwards;
  RotateAxisType _rotateAxisType = RotateAxisType::Z;
  // The turn of the current run.
  engine::Vector3 _turnTarget;
};

}  // namespace game
