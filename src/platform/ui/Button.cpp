#include "platform/ui/Button.h"

namespace engine {

void Button::Press() {
  if (!IsInteractable()) return;
  _onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) _pointerDown.Invoke(eventData.position);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine
