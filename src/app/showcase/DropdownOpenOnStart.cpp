/*
 * Opens the dropdown on the same object when Start runs, or logs a warning with the object's name
 * when there is none.
 */
#include "app/showcase/DropdownOpenOnStart.h"

#include "game/debug/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"  // the dropdown's caption, which its header only names

namespace app {

// Nothing to set in a scene: the dropdown is looked up at run time.
void DropdownOpenOnStart::DeclareFields(engine::Fields<DropdownOpenOnStart>&) {}

void DropdownOpenOnStart::Start() {
  if (auto* dropdown = GetComponent<engine::Dropdown>())
    dropdown->Show();
  else
    game::Debug::LogWarning("DropdownOpenOnStart - \"" + GetGameObject()->Name() + "\" has no dropdown to open");
}

}  // namespace app
