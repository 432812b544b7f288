/*
 * Works out how many pixels make one canvas unit and hands the result to the canvas, which applies
 * its own lower limit to it.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/ui/Canvas.h"

namespace engine {

void CanvasScaler::DeclareFields(Fields<CanvasScaler>& fields) {
  HF_FIELD(_scaleMode);
  HF_FIELD(_referenceResolution).Min(1);
  HF_FIELD(_matchWidthOrHeight).Range(0, 1);
  HF_FIELD(_scaleFactor).Min(0.0001);
}

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
  // A zero reference would divide by zero; one unit is the smallest sensible screen.
  _referenceResolution = {std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)};
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = Mathf::Clamp01(match); }

float CanvasScaler::FactorFor(const Vector2& screenSize) const {
  if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
  // At least one pixel per side keeps the logarithms finite for an empty area.
  const float width = std::max(screenSize.x, 1.0f);
  const float height = std::max(screenSize.y, 1.0f);
  const float logWidth = std::log2(width / _referenceResolution.x);
  const float logHeight = std::log2(height / _referenceResolution.y);
  // For 1080 x 1920 against 800 x 600 the ratios are 1.35 and 3.2. A match of 0 gives 1.35, and
  // 0.5 gives their geometric mean, about 2.08.
  return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, _matchWidthOrHeight));
}

void CanvasScaler::UpdateCanvas(Canvas& canvas, const Vector2& screenSize) const {
  canvas.SetScaleFactor(FactorFor(screenSize));
}

}  // namespace engine
