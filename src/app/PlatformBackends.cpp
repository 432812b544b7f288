#include "app/PlatformBackends.h"

#include <memory>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/null/NullAudioDevice.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "platform/core/LogStream.h"
#include "platform/net/HttpClientProvider.h"
#include "platform/net/curl/CurlHttpClient.h"
#include "platform/services/AdNetworkProvider.h"
#include "platform/services/Application.h"
#include "platform/services/null/NullAdNetwork.h"
#include "platform/services/null/NullSystemServices.h"
#include "platform/services/sdl/SdlSystemServices.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/sdl/SdlFontRasteriser.h"
#include "platform/web/HtmlDocumentProvider.h"
#include "platform/web/litehtml/LitehtmlDocument.h"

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

std::unique_ptr<engine::FontRasteriser> StartFontRasteriser(std::string& error) {
  return engine::SdlFontRasteriser::Start(error);
}

}  // namespace

void PlatformBackends::Install(bool headless) {
  std::unique_ptr<engine::SystemServices> services;
  if (!headless) services = engine::SdlSystemServices::OpenIfDisplayed();
  if (!services) services = std::make_unique<engine::NullSystemServices>();
  engine::Application::SetSystemServices(std::move(services));
  engine::AudioSystem::SetDeviceOpener(&OpenSoundOutput);
  // SDL_ttf needs no display: headless pictures are lettered exactly as a window's.
  engine::FontLibrary::SetRasteriserStarter(&StartFontRasteriser);
  // This build has no ad network's SDK: no ad is ever requested from anywhere. Tools and
  // tests get the null network; the game's runs install the desktop stand-in
  // (AdNetworkChoice).
  engine::AdNetworkProvider::Install([] { return std::make_shared<engine::NullAdNetwork>(); });
  // Web requests run beside the frames on libcurl; pages are laid out by litehtml and
  // painted by cairo, which need no display either.
  engine::HttpClientProvider::Install([] { return std::make_shared<engine::CurlHttpClient>(); });
  engine::HtmlDocumentProvider::Install([] { return std::make_unique<engine::LitehtmlDocument>(); });
}

void PlatformBackends::Uninstall() {
  engine::Application::SetSystemServices(std::make_unique<engine::NullSystemServices>());
}

}  // namespace app
