/*
 * Keeps a switch's state and its graphic in step: both setters store the value and then call
 * RefreshGraphic, and Awake calls it once more for a value that came from the fields.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace engine {

void Toggle::DeclareFields(Fields<Toggle>& fields) {
  fields.Inherit<Selectable>();
  HF_FIELD(_isOn);
  HF_FIELD(_graphic);
  HF_FIELD(_onValueChanged);
}

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  _isOn = on;
  // The graphic is switched before anyone is told, so listeners see the new state in both; code
  // listeners run ahead of the designer's calls.
  RefreshGraphic();
  _onValueChangedListeners.Invoke(_isOn);
  _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  RefreshGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
  _graphic = graphic;
  RefreshGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Awake() {
  Selectable::Awake();
  RefreshGraphic();
}

void Toggle::RemapReferences(const ReferenceMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(_graphic);
}

void Toggle::RefreshGraphic() {
  if (_graphic) _graphic->SetEnabled(_isOn);
}

}  // namespace engine
