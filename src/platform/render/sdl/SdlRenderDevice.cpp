#include "platform/render/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/LogStream.h"
#include "platform/render/sdl/SdlTexture.h"

namespace engine {

namespace {

constexpr float kOffscreenDpi = 160.0f;
constexpr int kOffscreenRefreshRate = 60;

void LogSdlError(std::string_view what) {
  LogStream::Emit(LogType::Error, std::string("Render device: ") + std::string(what) + ": " + SDL_GetError());
}

SDL_Color ToSdlColor(const Color& c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Vertex ToSdlVertex(const Vector2& position, const Vector2& uv, SDL_Color color) {
  return {{position.x, position.y}, color, {uv.x, uv.y}};
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Open(const Settings& settings) {
  std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
  const bool opened =
      settings.mode == Settings::Mode::Offscreen ? device->OpenOffscreen(settings) : device->OpenWindow(settings);
  if (!opened) return nullptr;
  SDL_SetRenderDrawBlendMode(device->Renderer(), SDL_BLENDMODE_BLEND);
  device->_vertexScratch.reserve(1024);
  return device;
}

bool SdlRenderDevice::OpenWindow(const Settings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogSdlError("cannot start SDL video");
    return false;
  }
  _videoInitialised = true;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  if (_window == nullptr) {
    LogSdlError("cannot open the window");
    return false;
  }
  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
  if (settings.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(_window, -1, rendererFlags);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    LogSdlError("cannot make a renderer for the window");
    return false;
  }
  _renderer.reset(renderer, SDL_DestroyRenderer);
  return true;
}

bool SdlRenderDevice::OpenOffscreen(const Settings& settings) {
  _offscreenSurface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, settings.width), std::max(1, settings.height), 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  if (_offscreenSurface == nullptr) {
    LogSdlError("cannot make the offscreen picture");
    return false;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(_offscreenSurface);
  if (renderer == nullptr) {
    LogSdlError("cannot make the offscreen renderer");
    return false;
  }
  _renderer.reset(renderer, SDL_DestroyRenderer);
  return true;
}

SdlRenderDevice::~SdlRenderDevice() {
  _renderer.reset();  // frees every texture; SdlTextures still held see it and skip theirs
  if (_offscreenSurface != nullptr) SDL_FreeSurface(_offscreenSurface);
  if (_window != nullptr) SDL_DestroyWindow(_window);
  if (_videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// ---- the screen ---------------------------------------------------------------

int SdlRenderDevice::PixelWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
  return w;
}

int SdlRenderDevice::PixelHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
  return h;
}

int SdlRenderDevice::WindowWidth() const {
  if (_window == nullptr) return _offscreenSurface->w;
  int w = 0, h = 0;
  SDL_GetWindowSize(_window, &w, &h);
  return w;
}

int SdlRenderDevice::WindowHeight() const {
  if (_window == nullptr) return _offscreenSurface->h;
  int w = 0, h = 0;
  SDL_GetWindowSize(_window, &w, &h);
  return h;
}

float SdlRenderDevice::Dpi() const {
  if (_window == nullptr) return kOffscreenDpi;
  float diagonal = 0, horizontal = 0, vertical = 0;
  const int display = SDL_GetWindowDisplayIndex(_window);
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) != 0 || horizontal <= 0)
    return 96.0f * PixelDensity();  // the desktop convention when the display does not say
  return horizontal;
}

int SdlRenderDevice::RefreshRate() const {
  if (_window == nullptr) return kOffscreenRefreshRate;
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(_window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
    return kOffscreenRefreshRate;
  return mode.refresh_rate;
}

RenderDevice::DisplayMode SdlRenderDevice::CurrentDisplayMode() const {
  SDL_DisplayMode mode{};
  const int display = _window ? SDL_GetWindowDisplayIndex(_window) : -1;
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.w <= 0)
    return {PixelWidth(), PixelHeight(), RefreshRate()};
  return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : kOffscreenRefreshRate};
}

void SdlRenderDevice::SetWindowSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (_window != nullptr) {
    SDL_SetWindowSize(_window, width, height);
    return;
  }
  if (_offscreenSurface->w == width && _offscreenSurface->h == height) return;
  // The software renderer draws into one surface for its whole life, and every texture
  // belongs to that renderer: an offscreen picture of another size is a new device.
  LogStream::Emit(LogType::Warning, "Render device: the offscreen picture keeps its size of " +
                                        std::to_string(_offscreenSurface->w) + " x " +
                                        std::to_string(_offscreenSurface->h));
}

// ---- textures -----------------------------------------------------------------

std::shared_ptr<Texture> SdlRenderDevice::CreateTexture(int width, int height, const std::uint8_t* rgba, int pitch) {
  if (width <= 0 || height <= 0) {
    LogStream::Emit(LogType::Error, "Render device: a texture needs a positive size");
    return nullptr;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) {
    LogSdlError("cannot make a texture");
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (rgba != nullptr) SDL_UpdateTexture(texture, nullptr, rgba, pitch);
  return std::make_shared<SdlTexture>(texture, width, height, _renderer);
}

void SdlRenderDevice::UpdateTexture(Texture& texture, const std::uint8_t* rgba, int pitch) {
  if (SDL_Texture* handle = HandleOf(&texture)) SDL_UpdateTexture(handle, nullptr, rgba, pitch);
}

SDL_Texture* SdlRenderDevice::HandleOf(const Texture* texture) const {
  const auto* sdlTexture = dynamic_cast<const SdlTexture*>(texture);
  if (sdlTexture == nullptr || !sdlTexture->BelongsTo(_renderer.get())) return nullptr;
  return sdlTexture->Handle();
}

// ---- drawing ------------------------------------------------------------------

void SdlRenderDevice::Clear(const Color& color) {
  const SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(_renderer.get(), c.r, c.g, c.b, c.a);
  SDL_RenderClear(_renderer.get());
}

void SdlRenderDevice::DrawQuad(const Texture* texture, const Quad& quad) {
  const SDL_Color color = ToSdlColor(quad.tint);
  if (color.a == 0) return;
  SDL_Texture* handle = texture ? HandleOf(texture) : nullptr;
  if (texture != nullptr && handle == nullptr) return;  // a texture of a device that is gone
  const float u0 = quad.uv.x, v0 = quad.uv.y, u1 = quad.uv.XMax(), v1 = quad.uv.YMax();
  const SDL_Vertex vertices[4] = {
      ToSdlVertex(quad.corners[0], {u0, v0}, color), ToSdlVertex(quad.corners[1], {u1, v0}, color),
      ToSdlVertex(quad.corners[2], {u1, v1}, color), ToSdlVertex(quad.corners[3], {u0, v1}, color)};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(_renderer.get(), handle, vertices, 4, kIndices, 6);
}

void SdlRenderDevice::FillRect(const Rect& pixels, const Color& color) {
  const SDL_Color c = ToSdlColor(color);
  if (c.a == 0) return;
  SDL_SetRenderDrawColor(_renderer.get(), c.r, c.g, c.b, c.a);
  const SDL_FRect rect{pixels.x, pixels.y, pixels.width, pixels.height};
  SDL_RenderFillRectF(_renderer.get(), &rect);
}

void SdlRenderDevice::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
  if (vertices.empty()) return;
  SDL_Texture* handle = texture ? HandleOf(texture) : nullptr;
  if (texture != nullptr && handle == nullptr) return;  // a texture of a device that is gone
  _vertexScratch.clear();
  for (const Vertex& v : vertices) _vertexScratch.push_back(ToSdlVertex(v.position, v.uv, ToSdlColor(v.color)));
  SDL_RenderGeometry(_renderer.get(), handle, _vertexScratch.data(), static_cast<int>(_vertexScratch.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderDevice::SetClipRect(const std::optional<Rect>& pixels) {
  if (!pixels) {
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    return;
  }
  const int x0 = static_cast<int>(std::floor(pixels->x)), y0 = static_cast<int>(std::floor(pixels->y));
  const int x1 = static_cast<int>(std::ceil(pixels->XMax())), y1 = static_cast<int>(std::ceil(pixels->YMax()));
  const SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(_renderer.get(), &rect);
}

void SdlRenderDevice::Present() { SDL_RenderPresent(_renderer.get()); }

bool SdlRenderDevice::SaveScreenshot(const std::string& path) {
  const int width = PixelWidth(), height = PixelHeight();
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  if (picture == nullptr) {
    LogSdlError("cannot make the screenshot picture");
    return false;
  }
  bool saved = false;
  if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0)
    LogSdlError("cannot read the picture for " + path);
  else if (IMG_SavePNG(picture, path.c_str()) != 0)
    LogSdlError("cannot write the screenshot " + path);
  else
    saved = true;
  SDL_FreeSurface(picture);
  return saved;
}

}  // namespace engine
