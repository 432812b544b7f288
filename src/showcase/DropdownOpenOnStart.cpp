#include "showcase/DropdownOpenOnStart.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"  // the dropdown's caption, which its header only names

namespace game {

void DropdownOpenOnStart::DeclareFields(engine::Fields<DropdownOpenOnStart>&) {}

void DropdownOpenOnStart::Start() {
  if (auto* dropdown = GetComponent<engine::Dropdown>()) dropdown->Show();
}

}  // namespace game
