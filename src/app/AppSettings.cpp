/*
 * Passes the game's fixed name and its 450 x 800 layout size on to the platform.
 */
#include "app/AppSettings.h"

#include <string>

#include "platform/render/Screen.h"
#include "platform/services/Application.h"

namespace app {

void AppSettings::Apply() {
  engine::Application::SetProductName(std::string(kProductName));
  engine::Screen::SetLayoutSize(kPortraitWidth, kPortraitHeight);
}

}  // namespace app
