/*
 * Turns clicks and finger-down events into handler calls, which run only if the button is
 * interactable at that moment.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::DeclareFields(Fields<Button>& fields) {
  fields.Inherit<Selectable>();
  HF_FIELD(_onClick);
}

void Button::Press() {
  if (!IsInteractable()) return;
  _onClick.Invoke();
  // Interactability is checked once above, so these listeners still run if a wired call has just
  // turned it off.
  _onClickListeners.Invoke();
}

void Button::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) _pointerDown.Invoke(eventData.position);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine
