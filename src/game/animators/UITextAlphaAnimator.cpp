/*
 * Fades a label to a set opacity and back with two tweens per cycle; the alpha read in Awake is
 * the return value for both the cycle and the restore.
 */
#include "game/animators/UITextAlphaAnimator.h"

#include "platform/core/GameObject.h"
#include "platform/tween/GraphicTweens.h"

namespace game {

void UITextAlphaAnimator::DeclareFields(engine::Fields<UITextAlphaAnimator>& fields) {
  HF_FIELD(_animationAlpha).Range(0, 1);
  fields.Inherit<TweenAnimator>();
}

void UITextAlphaAnimator::Awake() {
  engine::Text* text = GetComponent<engine::Text>();
  _text = text;
  if (text)
    _sourceAlpha = text->GetColor().a;
  else
    ReportMissing("a text label");
}

float UITextAlphaAnimator::AppendCycle(engine::Sequence& cycle) {
  if (engine::Text* text = _text.Get())
    cycle.Append(engine::Tweens::Fade(text, _animationAlpha, Duration()).SetEase(GetEase()))
        .Append(engine::Tweens::Fade(text, _sourceAlpha, Duration()).SetEase(GetEase()));
  // The length stays the same when the label is gone and nothing was appended.
  return ThereAndBackLength();
}

void UITextAlphaAnimator::AppendRestore(engine::Sequence& restore) {
  if (engine::Text* text = _text.Get())
    restore.Append(engine::Tweens::Fade(text, _sourceAlpha, 0.0f).SetEase(GetEase()));
}

}  // namespace game
