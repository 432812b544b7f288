#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off switch. A tap flips it; its graphic (the check mark) shows while it is on.
class Toggle : public Cloneable<Toggle, Selectable>, public PointerClickHandler {
 public:
  bool IsOn() const { return _isOn; }
  // Changes the state and tells the listeners (when it changed).
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* GetGraphic() const { return _graphic.Get(); }
  void SetGraphic(Graphic* graphic);
  Event<bool>& OnValueChanged() { return _onValueChanged; }

  void OnPointerClick(PointerEventData& eventData) override;
  void Awake() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void RefreshGraphic();

  bool _isOn = true;
  Ref<Graphic> _graphic;
  Event<bool> _onValueChanged;
};

}  // namespace engine
