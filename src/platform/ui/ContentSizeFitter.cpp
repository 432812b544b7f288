/*
 * Resizes a rectangle, one axis per call, to the minimum or preferred size LayoutUtility reports
 * for it. The fitter is in the UI module's layout list only while enabled.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/Engine.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

namespace engine {

void ContentSizeFitter::DeclareFields(Fields<ContentSizeFitter>& fields) {
  HF_FIELD(_horizontalFit);
  HF_FIELD(_verticalFit);
}

void ContentSizeFitter::OnEnable() { Engine::Current().Module<UiModule>().Layout().Add(this); }

void ContentSizeFitter::OnDisable() {
  if (UiModule* ui = UiModule::Find()) ui->Layout().Remove(this);
}

// The field is passed by reference, so both axes share this check, and setting the same mode again
// marks nothing.
void ContentSizeFitter::SetFit(FitMode& field, FitMode mode) {
  if (mode != field) MarkChanged();  // the object is fitted anew
  field = mode;
}

void ContentSizeFitter::SetLayout(int axis) {
  auto* rect = dynamic_cast<RectTransform*>(GetTransform());
  // Even axes are horizontal, odd ones vertical; an unconstrained axis keeps its size.
  const FitMode mode = (axis & 1) == 0 ? _horizontalFit : _verticalFit;
  if (!rect || mode == FitMode::Unconstrained) return;
  const float size =
      mode == FitMode::MinSize ? LayoutUtility::MinSize(*rect, axis) : LayoutUtility::PreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
