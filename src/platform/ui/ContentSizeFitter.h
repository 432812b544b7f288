#pragma once

#include "platform/core/Behaviour.h"
#include "platform/scene/Fields.h"

namespace engine {

// Sizes its object's rectangle to what its content asks for: its layout group's (or
// text's, or image's) minimum or preferred size, per axis. Runs with the layout groups,
// before the group places the children.
class ContentSizeFitter : public Cloneable<ContentSizeFitter, Behaviour> {
 public:
  HF_DESIGNER_FIELDS(ContentSizeFitter);

  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  HF_DESCRIBE_NESTED_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

  FitMode HorizontalFit() const { return _horizontalFit; }
  void SetHorizontalFit(FitMode mode) { SetFit(_horizontalFit, mode); }
  FitMode VerticalFit() const { return _verticalFit; }
  void SetVerticalFit(FitMode mode) { SetFit(_verticalFit, mode); }

  void SetLayout(int axis);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetFit(FitMode& field, FitMode mode);

  FitMode _horizontalFit = FitMode::Unconstrained;
  FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
