#pragma once

#include "platform/core/Behaviour.h"
#include "platform/scene/Fields.h"

namespace app {

// Opens the list of the dropdown on its own object once the scene runs, so a showcase
// shows a dropdown's open look without a tap.
class DropdownOpenOnStart : public engine::Cloneable<DropdownOpenOnStart, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(DropdownOpenOnStart);

  void Start() override;
};

}  // namespace app
