/*
 * Keeps the pressed and interactable state of a widget and shows it as a tint on one graphic. The
 * handlers and setters that change the state or the colours end in RefreshTint, which picks the
 * colour from the current fields.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Selectable::DeclareFields(Fields<Selectable>& fields) {
  HF_FIELD(_interactable);
  HF_FIELD(_targetGraphic);
  HF_FIELD(_colors);
}

// The pressed flag is left out, so a copy starts released.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      _interactable(other._interactable),
      _targetGraphic(other._targetGraphic),
      _colors(other._colors) {}

void Selectable::RemapReferences(const ReferenceMap& map) { map.Remap(_targetGraphic); }

RectTransform* Selectable::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (!interactable) _pressed = false;
  RefreshTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The old graphic gets its neutral tint back before it is let go.
  if (_targetGraphic) _targetGraphic->SetStateTint(Color::White());
  _targetGraphic = graphic;
  RefreshTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  RefreshTint();
}

void Selectable::Awake() {
  if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
  RefreshTint();
}

void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
  _pressed = false;
  RefreshTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  RefreshTint();
}

// Not tied to IsInteractable, so a press ends even if the widget was switched off meanwhile.
void Selectable::OnPointerUp(PointerEventData&) {
  _pressed = false;
  RefreshTint();
}

void Selectable::RefreshTint() {
  if (!_targetGraphic) return;
  // Disabled wins over pressed.
  const Color tint = !_interactable ? _colors.disabled : (_pressed ? _colors.pressed : _colors.normal);
  _targetGraphic->SetStateTint(tint);
}

}  // namespace engine
