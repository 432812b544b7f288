#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

// Sizes its object's rectangle to what its content asks for: its layout group's (or
// text's, or image's) minimum or preferred size, per axis. Runs with the layout groups,
// before the group places the children.
class ContentSizeFitter : public Cloneable<ContentSizeFitter, Behaviour> {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode HorizontalFit() const { return _fit[0]; }
  void SetHorizontalFit(FitMode mode) { _fit[0] = mode; }
  FitMode VerticalFit() const { return _fit[1]; }
  void SetVerticalFit(FitMode mode) { _fit[1] = mode; }

  void SetLayout(int axis);

  void OnEnable() override;
  void OnDisable() override;

 private:
  FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
