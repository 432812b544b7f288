#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Fields.h"

namespace engine {

class Canvas;

// Sets the scale factor of the canvas on its object, so the same layout fits phones of
// every size. ScaleWithScreenSize compares the screen with a reference resolution: the
// factor is the geometric blend, in log space, of the width and height ratios, weighted
// by MatchWidthOrHeight (0 = width only, 1 = height only, 0.5 = both equally).
class CanvasScaler : public Cloneable<CanvasScaler, Behaviour> {
 public:
  HF_DESIGNER_FIELDS(CanvasScaler);

  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  HF_DESCRIBE_NESTED_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

  ScaleMode UiScaleMode() const { return _scaleMode; }
  void SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; }
  const Vector2& ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(const Vector2& resolution);
  float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match);
  // The factor used by ConstantPixelSize.
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor) { _scaleFactor = factor; }

  // The factor this scaler gives for a screen area of that size in pixels.
  float FactorFor(const Vector2& screenSize) const;
  // Applies the factor to the canvas on this object (the engine does it every frame).
  void UpdateCanvas(Canvas& canvas, const Vector2& screenSize) const;

 private:
  ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
  Vector2 _referenceResolution{800.0f, 600.0f};
  float _matchWidthOrHeight = 0.0f;
  float _scaleFactor = 1.0f;
};

}  // namespace engine
