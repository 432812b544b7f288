#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderDevice.h"
#include "platform/render/TargetClipper.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_Texture;
union SDL_Event;

namespace engine {

// The SDL backend of the render device. In a window it uses an accelerated renderer
// (falling back to software); offscreen it draws with SDL's software renderer into a
// surface of the same size, so headless runs and screenshots show the window's picture
// without needing any display.
class SdlRenderDevice final : public RenderDevice {
 public:
  // Opens the window or the offscreen picture; null (with a log line) when SDL cannot.
  static std::unique_ptr<SdlRenderDevice> Open(const Settings& settings);
  ~SdlRenderDevice() override;

  int PixelWidth() const override;
  int PixelHeight() const override;
  int WindowWidth() const override;
  int WindowHeight() const override;
  float Dpi() const override;
  int RefreshRate() const override;
  DisplayMode CurrentDisplayMode() const override;
  bool IsOffscreen() const override { return _window == nullptr; }
  void SetWindowSize(int width, int height) override;

  std::shared_ptr<Texture> CreateTexture(int width, int height, const std::uint8_t* rgba, int pitch) override;
  void UpdateTexture(Texture& texture, const std::uint8_t* rgba, int pitch) override;

  void Clear(const Color& color) override;
  void DrawQuad(const Texture* texture, const Quad& quad) override;
  void FillRect(const Rect& pixels, const Color& color) override;
  void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void SetClipRect(const std::optional<Rect>& pixels) override;
  void Present() override;
  std::shared_ptr<Texture> CreateRenderTarget(int width, int height) override;
  bool SetRenderTarget(Texture* target) override;
  void CopyOpaque(const Texture& target, const Rect& pixels) override;
  std::uint64_t TargetResets() const override { return _targetResets; }
  std::shared_ptr<Texture> CreateLayerTarget(int width, int height) override;
  bool SetLayerTarget(Texture* layer) override;
  void DrawLayer(const Texture& layer, const Rect& pixels) override;
  bool SaveScreenshot(const std::string& path) override;
  GraphicsFacts Graphics() const override { return _graphics; }

  SDL_Window* Window() const { return _window; }
  SDL_Renderer* Renderer() const { return _renderer.get(); }

 private:
  float _dpiOverride = 0;  // Settings::dpi
  SdlRenderDevice() = default;
  bool OpenWindow(const Settings& settings);
  bool OpenOffscreen(const Settings& settings);
  SDL_Texture* HandleOf(const Texture* texture) const;
  // Where drawing lands: the picture, within the clip rectangle when one is set.
  Rect Target() const;
  // Hands triangles already cut to the target to SDL.
  void Submit(SDL_Texture* texture, const TargetClipper::Result& drawn);
  // Counts the graphics device's losses of render target contents and keeps the window
  // within the picture limit (an SDL event watch).
  static int WatchWindow(void* device, SDL_Event* event);
  void KeepWithinPictureLimit(int width, int height);

  SDL_Window* _window = nullptr;
  SDL_Surface* _offscreenSurface = nullptr;
  // The offscreen picture's pixels. Left uncleared here: a headless run draws only the
  // frames it takes a picture of, and a picture never drawn then costs no memory.
  std::unique_ptr<std::uint8_t[]> _offscreenPixels;
  bool _videoInitialised = false;
  // Shared so that textures can tell when their renderer is gone (see SdlTexture).
  std::shared_ptr<SDL_Renderer> _renderer;
  // Reused for every geometry call so drawing allocates nothing per frame.
  std::vector<SDL_Vertex> _vertexScratch;
  // Every triangle is cut to the target before SDL sees it (see TargetClipper).
  TargetClipper _clipper;
  std::optional<Rect> _clip;
  // Drawing goes into a layer target (see SetLayerTarget).
  bool _drawingLayer = false;
  std::uint64_t _targetResets = 0;
  bool _watchingResets = false;
  bool _softwareRenderer = true;
  // Read once when the renderer is made, while its graphics context is current.
  GraphicsFacts _graphics;
};

}  // namespace engine
