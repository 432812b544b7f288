#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/AppSettings.h"
#include "app/PlatformBackends.h"
#include "platform/core/Engine.h"
#include "platform/core/LogStream.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/services/Application.h"

namespace fuzz {

// The fuzzer's input as text.
inline std::string_view Text(const std::uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Reads small numbers off the front of an input, then hands over the rest.
class InputReader {
 public:
  InputReader(const std::uint8_t* data, size_t size) : _data(data), _size(size) {}
  std::uint8_t Byte() { return _at < _size ? _data[_at++] : 0; }
  // A value from 0 to `count` - 1.
  int Choice(int count) { return Byte() % count; }
  // A value from `min` to `max` in 256 steps.
  float Between(float min, float max) { return min + (max - min) * static_cast<float>(Byte()) / 255.0f; }
  std::string_view Rest() const { return Text(_data + _at, _size - _at); }

 private:
  const std::uint8_t* _data;
  size_t _size;
  size_t _at = 0;
};

// One engine for the whole fuzzing run, headless, with the offscreen picture when asked.
// Plain log lines stay quiet so the fuzzer's own output can be read.
inline engine::Engine& HeadlessEngine(bool withPicture) {
  static std::unique_ptr<engine::Engine> engine = [withPicture] {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    engine::Application::SetHeadless(true);
    app::AppSettings::Apply();
    app::PlatformBackends::Install(true);
    auto made = std::make_unique<engine::Engine>();
    made->Scenes().Register("Fuzz", {nullptr, nullptr});
    made->Scenes().ActivateNow("Fuzz");
    if (withPicture) {
      engine::RenderDevice::Settings settings;
      settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
      made->Module<engine::Renderer>().SetDevice(engine::SdlRenderDevice::Open(settings));
    }
    return made;
  }();
  return *engine;
}

}  // namespace fuzz
