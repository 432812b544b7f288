/*
 * Opens the dropdown on its own object when the component starts, or logs a warning naming the
 * object if there is none to open.
 */
#include "showcase/DropdownOpenOnStart.h"

#include "debug/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"  // the dropdown's caption, which its header only names

namespace game {

void DropdownOpenOnStart::DeclareFields(engine::Fields<DropdownOpenOnStart>&) {}

void DropdownOpenOnStart::Start() {
  if (auto* dropdown = GetComponent<engine::Dropdown>())
    dropdown->Show();
  else
    Debug::LogWarning("DropdownOpenOnStart - \"" + GetGameObject()->Name() + "\" has no dropdown to open");
}

}  // namespace game
