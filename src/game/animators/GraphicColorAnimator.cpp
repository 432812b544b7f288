#include "game/animators/GraphicColorAnimator.h"

#include "platform/tween/GraphicTweens.h"

namespace game {

void GraphicColorAnimator::DeclareFields(engine::Fields<GraphicColorAnimator>& fields) {
  HF_FIELD(_animationColor);
  fields.Inherit<TweenAnimator>();
}

void GraphicColorAnimator::Awake() {
  engine::Graphic* graphic = FindGraphic();
  _graphic = graphic;
  if (graphic)
    _sourceColor = graphic->GetColor();
  else
    ReportMissing(GraphicKind());
}

float GraphicColorAnimator::AppendCycle(engine::Sequence& cycle) {
  if (engine::Graphic* graphic = _graphic.Get())
    cycle.Append(engine::Tweens::ColorTo(graphic, _animationColor, Duration()).SetEase(GetEase()))
        .Append(engine::Tweens::ColorTo(graphic, _sourceColor, Duration()).SetEase(GetEase()));
  return ThereAndBackLength();
}

void GraphicColorAnimator::AppendRestore(engine::Sequence& restore) {
  if (engine::Graphic* graphic = _graphic.Get())
    restore.Append(engine::Tweens::ColorTo(graphic, _sourceColor, 0.0f).SetEase(GetEase()));
}

}  // namespace game
