#include "app/PlatformBackends.h"

#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/null/NullAudioDevice.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "platform/core/LogStream.h"
#include "platform/services/Application.h"
#include "platform/services/null/NullSystemServices.h"
#include "platform/services/sdl/SdlSystemServices.h"

namespace app {

namespace {

// A run without a display has nobody to listen: no audio driver is touched at all.
// Otherwise SDL_mixer's output, or the null device when no speakers open.
std::unique_ptr<engine::AudioDevice> OpenSoundOutput(const engine::AudioConfiguration& configuration) {
  if (engine::Application::IsHeadless()) return std::make_unique<engine::NullAudioDevice>(configuration);
  std::unique_ptr<engine::SdlAudioDevice> device = engine::SdlAudioDevice::Open(configuration);
  if (device->HasOutput()) return device;
  engine::LogStream::Emit(engine::LogType::Warning, "There are no speakers to play on; the game goes on without sound");
  return std::make_unique<engine::NullAudioDevice>(configuration);
}

}  // namespace

void PlatformBackends::Install(bool headless) {
  std::unique_ptr<engine::SystemServices> services;
  if (!headless) services = engine::SdlSystemServices::OpenIfDisplayed();
  if (!services) services = std::make_unique<engine::NullSystemServices>();
  engine::Application::SetSystemServices(std::move(services));
  engine::AudioSystem::SetDeviceOpener(&OpenSoundOutput);
}

void PlatformBackends::Uninstall() {
  engine::Application::SetSystemServices(std::make_unique<engine::NullSystemServices>());
}

}  // namespace app
