#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"

namespace game {

// The age gate as the screen controller knows it. The gate (privacy/UIPrivacyController)
// sits above the screens and drives them; the screen controller only names it among its
// screens (its _uiPrivacyController field), so that an interface file without the gate
// is refused, and needs nothing more of it.
class AgeGateScreen : public engine::Behaviour {
 public:
  // How a reference field that finds no gate names what it looked for.
  static constexpr std::string_view DesignerTypeName = "UIPrivacyController";
};

}  // namespace game
