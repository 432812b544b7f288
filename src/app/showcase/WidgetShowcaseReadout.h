#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace app {

// Makes the widget showcase answer: its "Tap" action (wired to a button's click in the
// scene file) counts taps into a label, a second label shows the slider's value as a
// percentage, and a radial fill sweeps round once every `_clockPeriod` seconds of real
// time. Any of them may be left out.
class WidgetShowcaseReadout : public engine::Cloneable<WidgetShowcaseReadout, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(WidgetShowcaseReadout);

  void Tap();
  void Update() override;
  int TapCount() const { return _tapCount; }

 private:
  void ShowVolume();
  void SweepClock();

  engine::Ref<engine::Text> _tapsText;
  engine::Ref<engine::Text> _volumeText;
  engine::Ref<engine::Slider> _volumeSlider;
  engine::Ref<engine::Image> _clockFill;
  float _clockPeriod = 4.0f;
  int _tapCount = 0;
  int _shownPercent = -1;
};

}  // namespace app
