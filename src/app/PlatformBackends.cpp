#include "app/PlatformBackends.h"

#include <memory>

#include "platform/services/Application.h"
#include "platform/services/null/NullSystemServices.h"
#include "platform/services/sdl/SdlSystemServices.h"

namespace app {

void PlatformBackends::Install(bool headless) {
  std::unique_ptr<engine::SystemServices> services;
  if (!headless) services = engine::SdlSystemServices::OpenIfDisplayed();
  if (!services) services = std::make_unique<engine::NullSystemServices>();
  engine::Application::SetSystemServices(std::move(services));
}

void PlatformBackends::Uninstall() {
  engine::Application::SetSystemServices(std::make_unique<engine::NullSystemServices>());
}

}  // namespace app
