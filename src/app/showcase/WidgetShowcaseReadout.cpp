/*
 * Drives the widget showcase from two sides: the Tap action counts clicks, while Update refreshes
 * the volume label and the clock fill each frame. References are looked up at each use, so a
 * missing widget just skips its own part.
 */
#include "app/showcase/WidgetShowcaseReadout.h"

#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace app {

void WidgetShowcaseReadout::DeclareFields(engine::Fields<WidgetShowcaseReadout>& fields) {
  HF_FIELD(_tapsText);
  HF_FIELD(_volumeText);
  HF_FIELD(_volumeSlider);
  HF_FIELD(_clockFill);
  HF_FIELD(_clockPeriod).Range(0.05, 3600);
  fields.Action("Tap", &WidgetShowcaseReadout::Tap);
}

// The count goes up even without a label, so TapCount stays right.
void WidgetShowcaseReadout::Tap() {
  ++_tapCount;
  if (engine::Text* taps = _tapsText.Get())
    taps->SetText("Taps: <color=#FFC700><b>" + std::to_string(_tapCount) + "</b></color>");
}

void WidgetShowcaseReadout::Update() {
  ShowVolume();
  SweepClock();
}

// The label is written only when the shown percentage changes.
void WidgetShowcaseReadout::ShowVolume() {
  engine::Text* volume = _volumeText.Get();
  const engine::Slider* slider = _volumeSlider.Get();
  if (!volume || !slider) return;
  // Adding a half rounds to the nearest percent: 0.756 gives 76.1, cut to 76.
  const int percent = static_cast<int>(slider->Value() * 100.0f + 0.5f);
  // The shown value starts at -1, so even 0% is written the first time.
  if (percent == _shownPercent) return;
  _shownPercent = percent;
  volume->SetText("Music " + std::to_string(percent) + "%");
}

void WidgetShowcaseReadout::SweepClock() {
  engine::Image* clock = _clockFill.Get();
  if (!clock) return;
  // The fraction of the cycle is the fill: 10 seconds over a period of 4 is 2.5, so half full.
  const double cycle = engine::Time::RealtimeSinceStartup() / static_cast<double>(_clockPeriod);
  clock->SetFillAmount(static_cast<float>(cycle - std::floor(cycle)));
}

}  // namespace app
