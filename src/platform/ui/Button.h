#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/PersistentCalls.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A pressable area. OnClick() runs when a finger goes down and up on it without
// dragging away, while it is interactable: first the calls wired in the designer file
// ("_onClick"), then the listeners added in code; PointerDown() tells where the finger went
// down (screen pixels), also for a press that is then dragged away.
class Button : public Cloneable<Button, Selectable>, public PointerClickHandler {
 public:
  HF_DESIGNER_FIELDS(Button);

  Event<>& OnClick() { return _onClickListeners; }
  Event<Vector2>& PointerDown() { return _pointerDown; }

  // Runs the click handlers as a tap would (nothing when not interactable).
  void Press();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  PersistentCalls _onClick;
  Event<> _onClickListeners;
  Event<Vector2> _pointerDown;
};

}  // namespace engine
