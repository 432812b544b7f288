#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"
#include "platform/render/Gradient.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

// A bar that shows an amount out of a maximum: the fill grows or shrinks to the new
// fraction, an overlay flashes, the fill takes its colour from a gradient by the
// fraction, and a label reads the value in one of four forms. It can follow an object
// of the garden, keeping a fixed offset from it. Bars of this kind come from the
// WorldUIProgressBar pool; the game controller places them over their target.
class ProgressBarView : public engine::Cloneable<ProgressBarView, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(ProgressBarView);

  enum class BarTextType {
    CurrentPercentage,                    // "52%"
    CurrentPercentageAndTotalPercentage,  // "52/100"
    CurrentAmount,                        // "40"
    CurrentAmountAndMaxAmount,            // "40/80"
  };
  HF_DESCRIBE_NESTED_ENUM(BarTextType, CurrentPercentage, CurrentPercentageAndTotalPercentage, CurrentAmount,
                          CurrentAmountAndMaxAmount)

  void Awake() override;
  void Update() override;

  // Shows the values at once: no fill animation and no flash.
  void SetupProgressBar(int currentBarAmount, int maxBarAmount);
  // Animates to the values, with the flash when it is enabled. A maximum that is not
  // above 0 is refused with a log line; the bar keeps what it shows.
  void UpdateProgressBar(int currentBarAmount, int maxBarAmount);

  void SetFollowTargetEnabled(bool value) { _barFollowTargetEnabled = value; }
  void SetFollowTargetTargetTransform(engine::Transform* transform);
  void SetFollowTargetTargetBufferPosition(const engine::Vector3& targetBufferPosition) {
    _barFollowTargetBufferPosition = targetBufferPosition;
  }

  // Presets a designer can wire to a button; each animates to n of 100.
  void SetProgressBarTo0Percent() { UpdateProgressBar(0, 100); }
  void SetProgressBarTo10Percent() { UpdateProgressBar(10, 100); }
  void SetProgressBarTo20Percent() { UpdateProgressBar(20, 100); }
  void SetProgressBarTo30Percent() { UpdateProgressBar(30, 100); }
  void SetProgressBarTo40Percent() { UpdateProgressBar(40, 100); }
  void SetProgressBarTo50Percent() { UpdateProgressBar(50, 100); }
  void SetProgressBarTo60Percent() { UpdateProgressBar(60, 100); }
  void SetProgressBarTo70Percent() { UpdateProgressBar(70, 100); }
  void SetProgressBarTo80Percent() { UpdateProgressBar(80, 100); }
  void SetProgressBarTo90Percent() { UpdateProgressBar(90, 100); }
  void SetProgressBarTo100Percent() { UpdateProgressBar(100, 100); }

  float BarPercentage() const { return _barPercentage; }
  int CurrentBarAmount() const { return _currentBarAmount; }
  int MaxBarAmount() const { return _maxBarAmount; }

  // The label's text for an amount out of a maximum (above 0). The percentage is the
  // single-precision fraction times 100, cut toward zero: 53 of 100 reads "52%".
  static std::string BarText(BarTextType type, int currentBarAmount, int maxBarAmount);
  static float Fraction(int currentBarAmount, int maxBarAmount);

 private:
  void StartFill(float fraction);
  void StartFlash();
  void StartColor(float fraction);
  void ShowText();

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Image> _barImage;
  engine::Ref<engine::Image> _barFillImage;
  engine::Ref<engine::Image> _barFlashImage;
  engine::Ref<engine::Text> _barText;
  bool _barFollowTargetEnabled = true;
  engine::Ref<engine::Transform> _barFollowTargetTransform;
  engine::Vector3 _barFollowTargetBufferPosition;
  float _barAnimationDuration = 0.15f;
  engine::Ease _barAnimationEase = engine::Ease::Linear;
  bool _barFlashImageEnabled = true;
  float _barFlashImageAnimationAlpha = 1.0f;
  float _barFlashImageAnimationDuration = 0.15f;
  engine::Ease _barFlashImageAnimationEase = engine::Ease::Linear;
  engine::Color _barSourceColor = engine::Color::White();
  bool _barGradientEnabled = true;
  engine::Gradient _barGradient;
  bool _barTextEnabled = true;
  BarTextType _barTextType = BarTextType::CurrentPercentage;
  float _barFillAmountOnStart = 1.0f;
  float _barPercentage = 1.0f;
  int _currentBarAmount = 50;
  int _maxBarAmount = 100;
  engine::Sequence _barImageAnimationSequence;
  engine::Sequence _barFillImageAnimationSequence;
  engine::Sequence _barFlashImageAnimationSequence;
};

}  // namespace game
