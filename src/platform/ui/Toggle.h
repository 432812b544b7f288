#pragma once

#include "platform/core/Object.h"
#include "platform/scene/Fields.h"
#include "platform/scene/PersistentCalls.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off switch. A tap flips it; its graphic (the check mark) shows while it is on.
// A change tells the code listeners and the calls wired in the designer file.
class Toggle : public Cloneable<Toggle, Selectable>, public PointerClickHandler {
 public:
  HF_DESIGNER_FIELDS(Toggle);

  bool IsOn() const { return _isOn; }
  // Changes the state and tells the listeners (when it changed).
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* GetGraphic() const { return _graphic.Get(); }
  void SetGraphic(Graphic* graphic);
  Event<bool>& OnValueChanged() { return _onValueChangedListeners; }

  void OnPointerClick(PointerEventData& eventData) override;
  void Awake() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void RefreshGraphic();

  bool _isOn = true;
  Ref<Graphic> _graphic;
  Event<bool> _onValueChangedListeners;
  PersistentValueCalls<bool> _onValueChanged;
};

}  // namespace engine
