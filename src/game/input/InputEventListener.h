#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Event.h"

namespace game {

// Carried by a scene object that wants to hear about flicks that begin over it: the
// flick detector finds it under the flick's start and fires its events while the flick
// goes on.
class InputEventListener : public engine::Cloneable<InputEventListener, engine::Behaviour> {
 public:
  engine::Event<>& OnFlickStartEvent() { return _onFlickStartEvent; }
  engine::Event<>& OnFlickHeldEvent() { return _onFlickHeldEvent; }
  engine::Event<>& OnFlickEndEvent() { return _onFlickEndEvent; }
  engine::Event<>& OnFlickCancelledEvent() { return _onFlickCancelledEvent; }

 private:
  engine::Event<> _onFlickStartEvent;
  engine::Event<> _onFlickHeldEvent;
  engine::Event<> _onFlickEndEvent;
  engine::Event<> _onFlickCancelledEvent;
};

}  // namespace game
