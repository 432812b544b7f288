/*
 * Turns clicks into handler calls, designer-wired ones before code listeners, and reports where a
 * press began, both only while interactable.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::DeclareFields(Fields<Button>& fields) {
  fields.Inherit<Selectable>();
  fields.Add("_onClick", &Button::_onClickCalls);
}

void Button::Press() {
  if (!IsInteractable()) return;
  // Interactability is tested once, so a wired call that disables the button does not stop the
  // listeners.
  _onClickCalls.Invoke();
  _onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) _pointerDown.Invoke(eventData.position);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine
