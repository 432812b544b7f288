/*
 * Forwards reads and writes to the application's services, copying the given view into an owned
 * string first.
 */
#include "platform/ui/Clipboard.h"

#include "platform/services/Application.h"

namespace engine {

void Clipboard::SetText(std::string_view text) { Application::Services().SetClipboardText(std::string(text)); }

std::string Clipboard::GetText() { return Application::Services().ClipboardText(); }

}  // namespace engine
