/*
 * Moves a label's number from the value on screen to the save record's value, frame by frame, with
 * _amount holding what is shown.
 */
#include "game/world/UIViewCounter.h"

#include <algorithm>

#include "game/world/GameController.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace game {

void UIViewCounter::Start() {
  _amount = SourceValue();
  Show(_amount);
}

void UIViewCounter::UpdateText(float duration) {
  // Two counts at once would both write _amount and make the label flicker.
  StopCoroutine(_animationCoroutine);
  _animationCoroutine = StartCoroutine(CountToTarget(SourceValue(), duration));
}

engine::Routine UIViewCounter::CountToTarget(int targetAmount, float duration) {
  const int start = _amount;
  float t = 0.0f;
  // From 10 to 20 over one second, 0.25 s in shows 12, as 12.5 is cut to a whole number. A
  // duration of 0 skips the loop and jumps to the target.
  while (t < duration) {
    const float progress = std::clamp(t / duration, 0.0f, 1.0f);
    const int value = static_cast<int>(static_cast<float>(start) + progress * static_cast<float>(targetAmount - start));
    _amount = value;
    Show(value);
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime();
  }
  _amount = targetAmount;
  Show(targetAmount);
}

void UIViewCounter::Show(int value) {
  if (engine::Text* label = Label()) label->SetText(GameController::NumberToStringCommaNumber(value));
}

}  // namespace game
