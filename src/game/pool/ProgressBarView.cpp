/*
 * Turns an amount and its maximum into a fill, a flash, a colour and a label. UpdateProgressBar is
 * the centre: it rejects an unusable maximum, stores the amounts, and passes the fraction to one
 * helper for each part. SetupProgressBar and the percent presets go through it as well. Each image
 * has its own sequence, which is killed before a new one starts, so quick updates replace one
 * another instead of piling up. Following a target is separate and happens in Update.
 */
#include "game/pool/ProgressBarView.h"

#include "game/debug/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/RenderCodecs.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

void ProgressBarView::DeclareFields(engine::Fields<ProgressBarView>& fields) {
  using V = ProgressBarView;
  HF_FIELD(_barImage);
  HF_FIELD(_barFillImage);
  HF_FIELD(_barFlashImage);
  HF_FIELD(_barText);
  HF_FIELD(_barFollowTargetEnabled);
  HF_FIELD(_barFollowTargetTransform);
  HF_FIELD(_barFollowTargetBufferPosition);
  HF_FIELD(_barAnimationDuration).Min(0);
  HF_FIELD(_barAnimationEase);
  HF_FIELD(_barFlashImageEnabled);
  HF_FIELD(_barFlashImageAnimationAlpha).Range(0, 1);
  HF_FIELD(_barFlashImageAnimationDuration).Min(0);
  HF_FIELD(_barFlashImageAnimationEase);
  HF_FIELD(_barGradientEnabled);
  HF_FIELD(_barGradient);
  HF_FIELD(_barTextEnabled);
  HF_FIELD(_barTextType);
  HF_FIELD(_barFillAmountOnStart).Range(0, 1);
  fields.Action("SetProgressBarTo0Percent", &V::SetProgressBarTo0Percent);
  fields.Action("SetProgressBarTo10Percent", &V::SetProgressBarTo10Percent);
  fields.Action("SetProgressBarTo20Percent", &V::SetProgressBarTo20Percent);
  fields.Action("SetProgressBarTo30Percent", &V::SetProgressBarTo30Percent);
  fields.Action("SetProgressBarTo40Percent", &V::SetProgressBarTo40Percent);
  fields.Action("SetProgressBarTo50Percent", &V::SetProgressBarTo50Percent);
  fields.Action("SetProgressBarTo60Percent", &V::SetProgressBarTo60Percent);
  fields.Action("SetProgressBarTo70Percent", &V::SetProgressBarTo70Percent);
  fields.Action("SetProgressBarTo80Percent", &V::SetProgressBarTo80Percent);
  fields.Action("SetProgressBarTo90Percent", &V::SetProgressBarTo90Percent);
  fields.Action("SetProgressBarTo100Percent", &V::SetProgressBarTo100Percent);
}

void ProgressBarView::Awake() {
  // The cast gives null when the transform is not a RectTransform, and Update then moves the plain
  // transform instead.
  _rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
  // The fill's own colour is saved before StartColor can change it, as that is the colour used
  // when the gradient is off.
  if (engine::Image* fill = _barFillImage.Get()) _barSourceColor = fill->GetColor();
  // Only the fill is set here. The label and the stored amounts stay as they are until the first
  // accepted update.
  if (engine::Image* bar = _barImage.Get()) bar->SetFillAmount(_barFillAmountOnStart);
}

void ProgressBarView::Update() {
  if (!_barFollowTargetEnabled) return;
  engine::Transform* target = _barFollowTargetTransform.Get();
  // Without a target the bar stays at its last position.
  if (!target) return;
  engine::Transform* own = _rectTransform ? _rectTransform.Get() : GetTransform();
  // The position is rewritten on each update, so a move made elsewhere lasts only until the next
  // one while a target is followed.
  own->SetPosition(target->Position() + _barFollowTargetBufferPosition);
}

void ProgressBarView::SetFollowTargetTargetTransform(engine::Transform* transform) {
  _barFollowTargetTransform = transform;
}

// ---- showing a value -------------------------------------------------------

float ProgressBarView::Fraction(int currentBarAmount, int maxBarAmount) {
  // Converting before dividing avoids integer division, which would turn 40 of 80 into 0 instead
  // of 0.5. The result is not clamped, so 120 of 100 gives 1.2, and the maximum must not be 0.
  return static_cast<float>(currentBarAmount) / static_cast<float>(maxBarAmount);
}

std::string ProgressBarView::BarText(BarTextType type, int currentBarAmount, int maxBarAmount) {
  // Kept in a float first, so the product is rounded to single precision before the cut.
  const float percentage = Fraction(currentBarAmount, maxBarAmount) * 100.0f;
  // The cast drops the decimals instead of rounding: 2 of 3 is about 66.67 and shows as 66.
  const int shownPercentage = static_cast<int>(percentage);
  switch (type) {
    case BarTextType::CurrentPercentage:
      return std::to_string(shownPercentage) + "%";
    case BarTextType::CurrentPercentageAndTotalPercentage:
      return std::to_string(shownPercentage) + "/100";
    case BarTextType::CurrentAmount:
      return std::to_string(currentBarAmount);
    case BarTextType::CurrentAmountAndMaxAmount:
      return std::to_string(currentBarAmount) + "/" + std::to_string(maxBarAmount);
  }
  // Reached only if the type holds a value outside the four listed forms.
  return {};
}

void ProgressBarView::SetupProgressBar(int currentBarAmount, int maxBarAmount) {
  // The designer's flash switch and duration are set aside for one call, so the normal update path
  // builds a zero-length fill and skips the flash. Both come back afterwards, even when the
  // maximum is refused.
  const bool flashEnabled = _barFlashImageEnabled;
  const float duration = _barAnimationDuration;
  _barFlashImageEnabled = false;
  _barAnimationDuration = 0.0f;
  UpdateProgressBar(currentBarAmount, maxBarAmount);
  _barFlashImageEnabled = flashEnabled;
  _barAnimationDuration = duration;
}

void ProgressBarView::UpdateProgressBar(int currentBarAmount, int maxBarAmount) {
  if (maxBarAmount <= 0) {
    // A fraction of nothing has no meaning (and would fill the bar with a division by zero).
    Debug::LogWarning("ProgressBarView - the maximum must be above 0, not " + std::to_string(maxBarAmount) + " (" +
                      GetGameObject()->Name() + " keeps showing " + std::to_string(_currentBarAmount) + "/" +
                      std::to_string(_maxBarAmount) + ")");
    return;
  }
  // The amounts must be stored before ShowText runs, because it reads them from the members while
  // the other helpers take the fraction.
  _currentBarAmount = currentBarAmount;
  _maxBarAmount = maxBarAmount;
  const float fraction = Fraction(currentBarAmount, maxBarAmount);
  StartFill(fraction);
  if (_barFlashImageEnabled) StartFlash();
  StartColor(fraction);
  ShowText();
  // This is the fraction being aimed for, 0.5 rather than 50 for half, and it is set at once while
  // the fill may still be moving.
  _barPercentage = fraction;
}

void ProgressBarView::StartFill(float fraction) {
  _barImageAnimationSequence.Kill();
  engine::Image* bar = _barImage.Get();
  if (!bar) return;
  _barImageAnimationSequence = engine::Tweens::NewSequence().Append(
      engine::Tweens::Fill(bar, fraction, _barAnimationDuration).SetEase(_barAnimationEase));
}

void ProgressBarView::StartFlash() {
  _barFlashImageAnimationSequence.Kill();
  engine::Image* flash = _barFlashImage.Get();
  if (!flash) return;
  // The zero-length fade brings the overlay to its peak alpha, and the second fade takes it back
  // to 0. With the default values that is from 1 to 0 in 0.15 seconds.
  _barFlashImageAnimationSequence =
      engine::Tweens::NewSequence()
          .Append(engine::Tweens::Fade(flash, _barFlashImageAnimationAlpha, 0.0f))
          .Append(
              engine::Tweens::Fade(flash, 0.0f, _barFlashImageAnimationDuration).SetEase(_barFlashImageAnimationEase));
}

void ProgressBarView::StartColor(float fraction) {
  _barFillImageAnimationSequence.Kill();
  engine::Image* fill = _barFillImage.Get();
  if (!fill) return;
  const engine::Color color = _barGradientEnabled ? _barGradient.Evaluate(fraction) : _barSourceColor;
  // The colour tween has no length, so the fill takes the colour of the new fraction without
  // blending, even while the bar is still growing or shrinking.
  _barFillImageAnimationSequence = engine::Tweens::NewSequence().Append(engine::Tweens::ColorTo(fill, color, 0.0f));
}

void ProgressBarView::ShowText() {
  engine::Text* label = _barText.Get();
  if (!label) return;
  // When text is disabled an empty string is written, so an earlier value does not stay on the
  // label.
  label->SetText(_barTextEnabled ? BarText(_barTextType, _currentBarAmount, _maxBarAmount) : std::string());
}

}  // namespace game
