/*
 * Draws the game's picture through SDL, either in a window or into a block of memory. Quads and
 * triangles are trimmed and cut to the current target on the processor, converted into one reused
 * vertex buffer and handed to SDL, while the area they cover is counted until Present closes the
 * count. Target() is the shared ground: it joins the picture's size with the clip rectangle, and
 * the drawing calls other than clears and target copies cut against it. Textures are bound to the
 * renderer that made them, so each use goes through HandleOf, which refuses those of another
 * renderer.
 */
#include "platform/render/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/LogStream.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureCoverage.h"
#include "platform/render/sdl/SdlGraphicsFacts.h"
#include "platform/render/sdl/SdlTexture.h"
#include "platform/services/FileSystem.h"

namespace engine {

namespace {
// Straight colour drawn into the layer becomes premultiplied: colour times its alpha plus
// what is there times one minus alpha; coverage adds the same way.
SDL_BlendMode AccumulatingBlend() {
  // White at alpha 0.5 over an empty layer stores 0.5 in both colour and alpha; a second such draw
  // gives 0.5 + 0.5 x 0.5 = 0.75 in both.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD);
}
// The premultiplied layer laid over the picture.
SDL_BlendMode PremultipliedBlend() {
  // The source colour is taken whole because its alpha was multiplied in while the layer was
  // drawn; doing it again would darken see-through parts.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

constexpr float kOffscreenDpi = 160.0f;
// Also stands in when a window's display does not tell its rate.
constexpr int kOffscreenRefreshRate = 60;

// Call it straight after the SDL call that failed: SDL keeps only its latest error message, and
// another call may replace it.
void LogSdlError(std::string_view what) {
  LogStream::Emit(LogType::Error, std::string("Render device: ") + std::string(what) + ": " + SDL_GetError());
}

SDL_Color ToSdlColor(const Color& c) {
  // Clamped before the cast, since 1.2 would become 306 and wrap to 50 in eight bits. Rounding
  // goes to the nearest step: 0.5 gives 127.5, so 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// A write-only SDL stream that gathers what is written in memory.
struct MemoryWriter {
  // The stream holds only a pointer to the string, so the string must outlive it. Closing the
  // stream frees it; the string stays with the caller.
  static SDL_RWops* Open(std::string& out) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &out;
    stream->size = [](SDL_RWops* rw) -> Sint64 { return static_cast<Sint64>(Out(rw).size()); };
    // Writes only append, so a seek moves nothing and answers with the end.
    stream->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 { return static_cast<Sint64>(Out(rw).size()); };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
      Out(rw).append(static_cast<const char*>(data), size * count);
      // SDL expects the number of objects written, not of bytes.
      return count;
    };
    stream->close = [](SDL_RWops* rw) -> int {
      SDL_FreeRW(rw);
      return 0;
    };
    return stream;
  }
  static std::string& Out(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }
};

// The area of the triangles drawn, in square pixels.
double TriangleArea(std::span<const RenderDevice::Vertex> vertices, std::span<const int> indices) {
  auto at = [&](size_t i) -> const Vector2& {
    return vertices[indices.empty() ? i : static_cast<size_t>(indices[i])].position;
  };
  const size_t corners = indices.empty() ? vertices.size() : indices.size();
  double area = 0;
  for (size_t i = 0; i + 2 < corners; i += 3) {
    const Vector2 &a = at(i), &b = at(i + 1), &c = at(i + 2);
    area += std::fabs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y))) / 2.0;
  }
  return area;
}

SDL_Vertex ToSdlVertex(const Vector2& position, const Vector2& uv, SDL_Color color) {
  return {{position.x, position.y}, color, {uv.x, uv.y}};
}

}  // namespace

// Settles the size, opens one of the two kinds of picture, then sets what both share. A side of
// zero or less takes the layout size from Screen.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Open(const Settings& settings) {
  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
  Settings sized = settings;
  if (sized.width <= 0) sized.width = Screen::LayoutWidth();
  if (sized.height <= 0) sized.height = Screen::LayoutHeight();
  if (sized.width > kMaxPictureSide || sized.height > kMaxPictureSide) {
    LogStream::Emit(LogType::Warning, "Render device: a picture of " + std::to_string(sized.width) + " x " +
                                          std::to_string(sized.height) + " is larger than the game draws; made " +
                                          std::to_string(std::min(sized.width, kMaxPictureSide)) + " x " +
                                          std::to_string(std::min(sized.height, kMaxPictureSide)));
    // Each side is limited by itself, so the picture's proportions can change here.
    sized.width = std::min(sized.width, kMaxPictureSide);
    sized.height = std::min(sized.height, kMaxPictureSide);
  }
  const bool opened =
      sized.mode == Settings::Mode::Offscreen ? device->OpenOffscreen(sized) : device->OpenWindow(sized);
  // Dropping the half-opened device runs its destructor, which lets go of just the parts that were
  // made.
  if (!opened) return nullptr;
  device->_dpiOverride = settings.dpi;
  if (device->_window != nullptr) {
    // SDL keeps this raw pointer, so the destructor must take the watch away. An offscreen device
    // sets no watch and its reset count stays 0.
    SDL_AddEventWatch(&SdlRenderDevice::WatchWindow, device.get());
    device->_watchingResets = true;
  }
  // This mode governs fills and geometry without a texture; textures carry a blend mode of their
  // own.
  SDL_SetRenderDrawBlendMode(device->Renderer(), SDL_BLENDMODE_BLEND);
  device->_graphics = ReadSdlGraphicsFacts(device->Renderer());
  SDL_RendererInfo info{};
  // A renderer that cannot be asked counts as software, which takes the plainer path: quads drawn
  // whole and no layer targets.
  device->_softwareRenderer =
      SDL_GetRendererInfo(device->Renderer(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  device->_vertexScratch.reserve(1024);
  return device;
}

bool SdlRenderDevice::OpenWindow(const Settings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogSdlError("cannot start SDL video");
    return false;
  }
  // Set at once so that a failure further down still shuts the video subsystem again in the
  // destructor.
  _videoInitialised = true;
  // With high DPI allowed the renderer may have more pixels than the window has units, which is
  // why pixel and window sizes are asked separately.
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  if (_window == nullptr) {
    LogSdlError("cannot open the window");
    return false;
  }
  // However far it is dragged, the window's picture stays within what the game draws.
  SDL_SetWindowMaximumSize(_window, kMaxPictureSide, kMaxPictureSide);
  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
  if (settings.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(_window, -1, rendererFlags);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    LogSdlError("cannot make a renderer for the window");
    return false;
  }
  // The deleter travels with the shared pointer, so the renderer is destroyed when its last owner
  // lets go.
  _renderer.reset(renderer, SDL_DestroyRenderer);
  return true;
}

// Makes a surface over memory the device owns and a software renderer that draws into it. SDL's
// video subsystem is not started on this path.
bool SdlRenderDevice::OpenOffscreen(const Settings& settings) {
  const int width = std::max(1, settings.width), height = std::max(1, settings.height);
  const int pitch = width * 4;
  // Four bytes per pixel: a width of 1080 gives a pitch of 4320. The sides are widened before
  // multiplying so a large picture does not overflow int.
  _offscreenPixels.reset(new std::uint8_t[static_cast<size_t>(pitch) * static_cast<size_t>(height)]);
  // The surface borrows the pixels without copying them, so _offscreenPixels must live as long as
  // the surface.
  _offscreenSurface =
      SDL_CreateRGBSurfaceWithFormatFrom(_offscreenPixels.get(), width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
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

// The order counts: the watch goes first so no event reaches a device being taken apart, and the
// renderer goes before the surface or window it draws to. The offscreen pixels go last, as members
// are freed after this body.
SdlRenderDevice::~SdlRenderDevice() {
  if (_watchingResets) SDL_DelEventWatch(&SdlRenderDevice::WatchWindow, this);
  _renderer.reset();  // frees every texture; SdlTextures still held see it and skip theirs
  if (_offscreenSurface != nullptr) SDL_FreeSurface(_offscreenSurface);
  if (_window != nullptr) SDL_DestroyWindow(_window);
  if (_videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// ---- the screen ---------------------------------------------------------------

int SdlRenderDevice::PixelWidth() const {
  // While a render target is set SDL answers with that target's size, so Clear and Target follow
  // whatever is being drawn into. The zeros remain if the question fails.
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
  // Offscreen there is no scaling between window units and pixels, so the surface's size serves
  // for both.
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

// Tries the settings' value first, then the offscreen constant, then the display. Without an
// answer from the display, a pixel density of 2 gives 96 x 2 = 192.
float SdlRenderDevice::Dpi() const {
  if (_dpiOverride > 0) return _dpiOverride;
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
  // SDL reports a rate of 0 when it is unknown, so that is treated like a failed call.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
    return kOffscreenRefreshRate;
  return mode.refresh_rate;
}

RenderDevice::DisplayMode SdlRenderDevice::CurrentDisplayMode() const {
  SDL_DisplayMode mode{};
  // The -1 sends an offscreen device to the fallback below, which describes the picture itself as
  // the display.
  const int display = _window ? SDL_GetWindowDisplayIndex(_window) : -1;
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.w <= 0)
    return {PixelWidth(), PixelHeight(), RefreshRate()};
  return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : kOffscreenRefreshRate};
}

void SdlRenderDevice::SetWindowSize(int width, int height) {
  // The same limit as in Open, applied before SDL sees the size; a size of zero or less becomes 1.
  width = std::clamp(width, 1, kMaxPictureSide);
  height = std::clamp(height, 1, kMaxPictureSide);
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
  // Fresh textures blend and are smoothed when scaled. Submit relies on this blend mode: it puts
  // the same one back after drawing into a layer.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  auto made = std::make_shared<SdlTexture>(texture, width, height, _renderer);
  // Without pixels the texture's contents are undefined until UpdateTexture fills them, and no
  // visible part is worked out.
  if (rgba != nullptr) {
    SDL_UpdateTexture(texture, nullptr, rgba, pitch);
    made->SetVisibleUv(TextureCoverage::VisibleUv(rgba, width, height, pitch));
  }
  return made;
}

// Replaces the whole picture, so rgba must hold every row at the given pitch. The visible part is
// worked out again because DrawQuad would otherwise trim by the old picture.
void SdlRenderDevice::UpdateTexture(Texture& texture, const std::uint8_t* rgba, int pitch) {
  SDL_Texture* handle = HandleOf(&texture);
  if (handle == nullptr) return;
  SDL_UpdateTexture(handle, nullptr, rgba, pitch);
  texture.MarkContentChanged();
  static_cast<SdlTexture&>(texture).SetVisibleUv(
      TextureCoverage::VisibleUv(rgba, texture.Width(), texture.Height(), pitch));
}

// Gives null for a null texture, one of another backend, or one whose renderer is not this
// device's. Callers check for null and skip the draw, since SDL must not be given another
// renderer's texture.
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
  // SDL's clear ignores the clip rectangle, so the full picture is counted.
  CountFilled(static_cast<double>(PixelWidth()) * static_cast<double>(PixelHeight()));
}

// The picture's rectangle, or its overlap with the clip grown outward to whole pixels: a clip from
// 10.4 to 20.2 becomes 10 to 21, a width of 11. A clip wholly outside gives a size of 0 and not a
// negative one.
Rect SdlRenderDevice::Target() const {
  const Rect picture{0, 0, static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight())};
  if (!_clip) return picture;
  // The whole pixels SDL clips to (see SetClipRect), within the picture.
  const float x0 = std::max(picture.XMin(), std::floor(_clip->XMin()));
  const float y0 = std::max(picture.YMin(), std::floor(_clip->YMin()));
  const float x1 = std::min(picture.XMax(), std::ceil(_clip->XMax()));
  const float y1 = std::min(picture.YMax(), std::ceil(_clip->YMax()));
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void SdlRenderDevice::DrawQuad(const Texture* texture, const Quad& whole) {
  // Tested after rounding to eight bits: an alpha of 0.001 comes to 0.255, rounds to 0 and would
  // draw nothing.
  if (ToSdlColor(whole.tint).a == 0) return;
  SDL_Texture* handle = texture ? HandleOf(texture) : nullptr;
  if (texture != nullptr && handle == nullptr) return;  // a texture of a device that is gone
  // Only the part of the texture that shows is drawn.
  const std::optional<Quad> trimmed =
      texture ? TextureCoverage::Trim(whole, static_cast<const SdlTexture*>(texture)->VisibleUv()) : whole;
  // Trimming left nothing of the quad to draw.
  if (!trimmed) return;
  // SDL's software renderer maps a texture onto each triangle from corners rounded to
  // whole pixels and texels: a quad cut there would not look the same, so it draws whole.
  const Quad& quad = _softwareRenderer ? whole : *trimmed;
  // The corners run around the quad, so the texture coordinates must too: (u0,v0), (u1,v0),
  // (u1,v1), (u0,v1). Changing one order without the other would twist the image.
  const float u0 = quad.uv.x, v0 = quad.uv.y, u1 = quad.uv.XMax(), v1 = quad.uv.YMax();
  const std::array<Vertex, 4> corners{
      Vertex{quad.corners[0], {u0, v0}, quad.tint}, Vertex{quad.corners[1], {u1, v0}, quad.tint},
      Vertex{quad.corners[2], {u1, v1}, quad.tint}, Vertex{quad.corners[3], {u0, v1}, quad.tint}};
  Submit(handle, _clipper.ClipQuad(Target(), corners));
}

void SdlRenderDevice::FillRect(const Rect& pixels, const Color& color) {
  const SDL_Color c = ToSdlColor(color);
  if (c.a == 0) return;
  // Cut to the picture first: a huge rectangle must not reach the renderer's integers.
  const Rect target = Target();
  const float x0 = std::max(pixels.XMin(), target.XMin()), y0 = std::max(pixels.YMin(), target.YMin());
  const float x1 = std::min(pixels.XMax(), target.XMax()), y1 = std::min(pixels.YMax(), target.YMax());
  // Written as a negated test so that a NaN coordinate, for which each comparison is false, also
  // returns here.
  if (!(x1 > x0 && y1 > y0)) return;
  SDL_SetRenderDrawColor(_renderer.get(), c.r, c.g, c.b, c.a);
  const SDL_FRect rect{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderFillRectF(_renderer.get(), &rect);
  // Only the part left after cutting counts towards the fill.
  CountFilled(static_cast<double>(rect.w) * static_cast<double>(rect.h));
}

// Unlike DrawQuad this has no early test for a clear tint, since each vertex brings its own
// colour.
void SdlRenderDevice::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
  if (vertices.empty()) return;
  SDL_Texture* handle = texture ? HandleOf(texture) : nullptr;
  if (texture != nullptr && handle == nullptr) return;  // a texture of a device that is gone
  Submit(handle, _clipper.Clip(Target(), vertices, indices));
}

// The last step for both quads and geometry. The vertices are already cut, so this counts their
// area, converts them and queues a single SDL call.
void SdlRenderDevice::Submit(SDL_Texture* texture, const TargetClipper::Result& drawn) {
  if (drawn.vertices.empty()) return;
  CountFilled(TriangleArea(drawn.vertices, drawn.indices));
  // Clearing keeps the memory, so the buffer grows only when a call brings more vertices than any
  // before it.
  _vertexScratch.clear();
  for (const Vertex& v : drawn.vertices) _vertexScratch.push_back(ToSdlVertex(v.position, v.uv, ToSdlColor(v.color)));
  // Into a layer target a texture adds its premultiplied colour; SDL takes a texture's
  // blend mode as each call is queued, so it goes back at once.
  if (_drawingLayer && texture != nullptr) SDL_SetTextureBlendMode(texture, AccumulatingBlend());
  SDL_RenderGeometry(_renderer.get(), texture, _vertexScratch.data(), static_cast<int>(_vertexScratch.size()),
                     drawn.indices.empty() ? nullptr : drawn.indices.data(), static_cast<int>(drawn.indices.size()));
  if (_drawingLayer && texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::SetClipRect(const std::optional<Rect>& pixels) {
  // Stored before Target() is called below, because Target() reads it.
  _clip = pixels;
  if (!pixels) {
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    return;
  }
  const Rect target = Target();
  // The casts lose nothing: Target() has already rounded the clip to whole pixels. SDL thus clips
  // to the same rectangle that triangles are cut to.
  const SDL_Rect rect{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.width),
                      static_cast<int>(target.height)};
  SDL_RenderSetClipRect(_renderer.get(), &rect);
}

void SdlRenderDevice::Present() {
  SDL_RenderPresent(_renderer.get());
  // Closes the fill count after the frame is shown, so what is drawn next belongs to the following
  // frame.
  FinishFillCount();
}

// ---- render targets -------------------------------------------------------------

std::shared_ptr<Texture> SdlRenderDevice::CreateRenderTarget(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      !SDL_RenderTargetSupported(_renderer.get()))
    return nullptr;
  // The picture's own format, so what is drawn into it matches what the screen shows.
  SDL_Texture* texture =
      SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (texture == nullptr) {
    LogSdlError("cannot make a texture to draw into");
    return nullptr;
  }
  // No blending makes a copy replace what lies under it, which CopyOpaque relies on. Nearest
  // sampling suits a copy of one pixel to one pixel.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return std::make_shared<SdlTexture>(texture, width, height, _renderer);
}

// Null goes back to the device's own picture. On false the target that was set before is still in
// use, so the caller must not draw as if it had changed.
bool SdlRenderDevice::SetRenderTarget(Texture* target) {
  SDL_Texture* handle = target ? HandleOf(target) : nullptr;
  if (target != nullptr && handle == nullptr) return false;
  if (SDL_SetRenderTarget(_renderer.get(), handle) != 0) {
    LogSdlError("cannot draw into a texture");
    return false;
  }
  return true;
}

// Copies a part of the target to the same place in the picture, without scaling. How it mixes with
// what is there follows the texture's blend mode: a plain target replaces, a layer is laid over.
void SdlRenderDevice::CopyOpaque(const Texture& target, const Rect& pixels) {
  SDL_Texture* handle = HandleOf(&target);
  if (handle == nullptr) return;
  // Whole pixels around the rectangle: the target holds the same pixels as the picture
  // there (it was drawn as the picture would be), so the copy changes nothing outside it.
  const int x0 = std::max(0, static_cast<int>(std::floor(pixels.XMin())));
  const int y0 = std::max(0, static_cast<int>(std::floor(pixels.YMin())));
  const int x1 = std::min(target.Width(), static_cast<int>(std::ceil(pixels.XMax())));
  const int y1 = std::min(target.Height(), static_cast<int>(std::ceil(pixels.YMax())));
  if (x1 <= x0 || y1 <= y0) return;
  const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderCopy(_renderer.get(), handle, &rect, &rect);
  CountFilled(static_cast<double>(rect.w) * static_cast<double>(rect.h));
}

// ---- the interface's see-through picture ------------------------------------------
std::shared_ptr<Texture> SdlRenderDevice::CreateLayerTarget(int width, int height) {
  // SDL's software renderer knows no custom blend modes: it draws the interface live.
  if (_softwareRenderer) return nullptr;
  // Starts as a plain render target, then has its blend mode changed from replacing to laying
  // over.
  std::shared_ptr<Texture> layer = CreateRenderTarget(width, height);
  SDL_Texture* handle = layer ? HandleOf(layer.get()) : nullptr;
  if (handle == nullptr) return nullptr;
  // Both modes must be ones the graphics device can blend with.
  if (SDL_SetTextureBlendMode(handle, AccumulatingBlend()) != 0 ||
      SDL_SetTextureBlendMode(handle, PremultipliedBlend()) != 0)
    return nullptr;
  // The mode tried last stays on the texture: PremultipliedBlend must come second, because
  // DrawLayer draws with whatever mode the layer carries.
  return layer;
}
// Starts drawing into a layer, or with null ends it and returns to the picture. A failed switch
// leaves the flag, clip and blend mode as they were.
bool SdlRenderDevice::SetLayerTarget(Texture* layer) {
  if (!SetRenderTarget(layer)) return false;
  // Submit reads this flag to pick the blend mode for textures; the renderer's draw mode below
  // does the same for fills and untextured geometry.
  _drawingLayer = layer != nullptr;
  // Each target keeps a clip of its own in SDL: the device's is set afresh.
  SetClipRect(std::nullopt);
  SDL_SetRenderDrawBlendMode(_renderer.get(), _drawingLayer ? AccumulatingBlend() : SDL_BLENDMODE_BLEND);
  if (_drawingLayer) {
    // An empty premultiplied layer is zero in colour as well as alpha; any colour left behind
    // would be added to the picture even where alpha is 0.
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 0);
    SDL_RenderClear(_renderer.get());
    CountFilled(static_cast<double>(layer->Width()) * static_cast<double>(layer->Height()));
  }
  return true;
}
void SdlRenderDevice::DrawLayer(const Texture& layer, const Rect& pixels) {
  // The layer's own blend mode (PremultipliedBlend) does the laying over.
  CopyOpaque(layer, pixels);
}
// SDL calls this with the pointer given in Open, as an event is queued and not when the game polls
// for it. For an event watch the return value is ignored.
int SdlRenderDevice::WatchWindow(void* device, SDL_Event* event) {
  auto* self = static_cast<SdlRenderDevice*>(device);
  if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) ++self->_targetResets;
  // The window's ID is compared because the watch sees the events of all windows.
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
      event->window.windowID == SDL_GetWindowID(self->_window))
    self->KeepWithinPictureLimit(event->window.data1, event->window.data2);
  return 0;
}

// A window manager may ignore the window's largest size (or there may be none): a window
// made larger anyway is set back before its picture is drawn.
void SdlRenderDevice::KeepWithinPictureLimit(int width, int height) {
  if (width <= kMaxPictureSide && height <= kMaxPictureSide) return;
  LogStream::Emit(LogType::Warning, "Render device: the window was made " + std::to_string(width) + " x " +
                                        std::to_string(height) + "; it is kept within " +
                                        std::to_string(kMaxPictureSide) + " on a side");
  // This may raise another size event, but one within the limit returns at the top, so the two do
  // not chase each other.
  SDL_SetWindowSize(_window, std::min(width, kMaxPictureSide), std::min(height, kMaxPictureSide));
}

// Reads back whatever target is current, so call it after drawing and before Present: the contents
// of the back buffer are not assured once it has been shown.
bool SdlRenderDevice::SaveScreenshot(const std::string& path) {
  const int width = PixelWidth(), height = PixelHeight();
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  if (picture == nullptr) {
    LogSdlError("cannot make the screenshot picture");
    return false;
  }
  // Encoded in memory and written through the file helper, so a full disk is noticed
  // and never leaves half a picture.
  bool saved = false;
  std::string png;
  // Each step runs only if the one before it worked, and saved turns true only at the end of the
  // chain. The 1 passed to the encoder makes it close the stream, which frees the stream but
  // leaves the bytes in png for the file helper.
  if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0)
    LogSdlError("cannot read the picture for " + path);
  else if (SDL_RWops* stream = MemoryWriter::Open(png); stream == nullptr || IMG_SavePNG_RW(picture, stream, 1) != 0)
    LogSdlError("cannot encode the screenshot " + path);
  else if (!FileSystem::WriteAllText(path, png))
    LogStream::Emit(LogType::Error, "Render device: cannot write the screenshot " + path);
  else
    saved = true;
  // Reached on success and failure alike, so the surface is freed once on either path.
  SDL_FreeSurface(picture);
  return saved;
}

}  // namespace engine
