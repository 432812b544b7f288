#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/Texture.h"

namespace engine {

// The window (or the offscreen picture) and the few drawing calls the world renderer,
// particles and the UI need. All positions are in output pixels: origin at the top-left
// corner of the picture, x to the right, y downwards. Colours are straight (not
// premultiplied) and drawing blends with alpha.
class RenderDevice {
 public:
  struct Settings {
    enum class Mode { Window, Offscreen };
    Mode mode = Mode::Window;
    std::string title;
    // Window size in window points (the picture has PixelDensity() pixels per point);
    // 0 takes the size the game is laid out for (Screen::LayoutWidth/LayoutHeight).
    int width = 0;
    int height = 0;
    bool resizable = true;
    bool vsync = true;
    // The density the game is told, in dots per inch; 0 reads the display's own (a
    // replay plays at the density of its recording, which sizes the ads).
    float dpi = 0;
  };

  // A point of a drawn triangle: position in pixels, texture coordinate 0..1, colour.
  struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
  };

  // A textured quad given by its four corners in pixels (top-left, top-right,
  // bottom-right, bottom-left of the picture), so it may be rotated, mirrored or
  // sheared. uv is the part of the texture drawn (0..1, v downwards).
  struct Quad {
    std::array<Vector2, 4> corners;
    Rect uv{0, 0, 1, 1};
    Color tint = Color::White();
  };

  // The largest side of a window or an offscreen picture the game makes: a phone's
  // screen is at most about 3,200 pixels tall, and a larger picture only costs memory.
  static constexpr int kMaxPictureSide = 3200;

  virtual ~RenderDevice() = default;

  // ---- the screen -------------------------------------------------------------
  // Size of the picture in pixels (what screen positions are measured in).
  virtual int PixelWidth() const = 0;
  virtual int PixelHeight() const = 0;
  // Size of the window in window points (equals the pixel size without high-DPI).
  virtual int WindowWidth() const = 0;
  virtual int WindowHeight() const = 0;
  // Pixels per window point (2 on a "retina" display).
  float PixelDensity() const {
    return WindowWidth() > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(WindowWidth()) : 1.0f;
  }
  // Dots per inch of the display (a fixed 160 offscreen).
  virtual float Dpi() const = 0;
  // Refresh rate of the display in Hz (a fixed 60 offscreen).
  virtual int RefreshRate() const = 0;
  // The display's current mode in pixels (the desktop's, not the window's); offscreen,
  // the picture's size.
  struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
  };
  virtual DisplayMode CurrentDisplayMode() const { return {PixelWidth(), PixelHeight(), RefreshRate()}; }
  virtual bool IsOffscreen() const = 0;
  // Changes the window size (window points). An offscreen picture keeps the size it
  // was opened with (open another device for another size).
  virtual void SetWindowSize(int width, int height) = 0;

  // ---- textures ---------------------------------------------------------------
  // A texture from straight RGBA bytes (R, G, B, A in memory order), `pitch` bytes per
  // row. Returns null (with a log line) when the device cannot make it.
  virtual std::shared_ptr<Texture> CreateTexture(int width, int height, const std::uint8_t* rgba, int pitch) = 0;
  // Replaces every pixel of a texture made by this device (same size).
  virtual void UpdateTexture(Texture& texture, const std::uint8_t* rgba, int pitch) = 0;

  // ---- drawing ----------------------------------------------------------------
  virtual void Clear(const Color& color) = 0;
  // A texture (or, with a null texture, a plain coloured quad).
  virtual void DrawQuad(const Texture* texture, const Quad& quad) = 0;
  // An axis-aligned filled rectangle in pixels (x, y is the top-left corner).
  virtual void FillRect(const Rect& pixels, const Color& color) = 0;
  // Triangles (three vertices each, or through `indices`) with an optional texture.
  virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices = {}) = 0;
  // Limits drawing to a rectangle of pixels (a scroll view's mask); nullopt lifts it.
  virtual void SetClipRect(const std::optional<Rect>& pixels) = 0;
  // Shows the frame in the window (offscreen: finishes it).
  virtual void Present() = 0;

  // ---- drawing into a picture of its own (the renderer's cache of still layers) ---
  // A texture of width x height pixels the device can draw into; null when it cannot.
  virtual std::shared_ptr<Texture> CreateRenderTarget(int /*width*/, int /*height*/) { return nullptr; }
  // Sends the drawing calls that follow into `target` (made by CreateRenderTarget), or
  // with null back to the picture. False when the device cannot.
  virtual bool SetRenderTarget(Texture* /*target*/) { return false; }
  // Puts the same rectangle of a render target onto the picture, replacing what is there.
  virtual void CopyOpaque(const Texture& /*target*/, const Rect& /*pixels*/) {}
  // Grows each time the device lost what its render targets held (a graphics device
  // reset), so that what was drawn into them is drawn again.
  virtual std::uint64_t TargetResets() const { return 0; }

  // ---- a see-through picture of the interface (the canvas cache) ------------------
  // A render target that starts wholly transparent and into which drawing accumulates
  // premultiplied colour and coverage, so that laying it over the picture later gives
  // what drawing the same calls there would have given; null when the device cannot.
  virtual std::shared_ptr<Texture> CreateLayerTarget(int /*width*/, int /*height*/) { return nullptr; }
  // Sends the drawing calls that follow into a layer target (cleared first), or with
  // null back to the picture. False when the device cannot.
  virtual bool SetLayerTarget(Texture* /*layer*/) { return false; }
  // Lays the same rectangle of a layer target over the picture.
  virtual void DrawLayer(const Texture& /*layer*/, const Rect& /*pixels*/) {}

  // ---- how much drawing a frame costs --------------------------------------------
  // The pixels covered by the drawing calls of the last frame presented: each call's
  // area within the picture, so a pixel covered three times counts three times.
  double PixelsFilledLastFrame() const { return _filledLastFrame; }

  // Writes the picture drawn so far (before Present) to a PNG file. Returns false with
  // a log line when it cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;

  // ---- what the graphics device tells about itself (for the debug overlay) -------
  // Empty texts and zeros where it tells nothing.
  struct GraphicsFacts {
    std::string deviceName;     // "llvmpipe (LLVM 15.0.6, 256 bits)"
    std::string deviceVersion;  // "OpenGL 4.5 (Core Profile) Mesa 22.3.6"
    std::string apiName;        // "OpenGL", "OpenGL ES", "Software"
    // The shading language version as tens and units: 45 for GLSL 4.50.
    int shaderLevel = 0;
    int memoryMegabytes = 0;
  };
  virtual GraphicsFacts Graphics() const { return {}; }

 protected:
  // Backends count what each drawing call covers and close the count as they present.
  void CountFilled(double pixels) { _filledNow += pixels; }
  void FinishFillCount() {
    _filledLastFrame = _filledNow;
    _filledNow = 0;
  }

 private:
  double _filledNow = 0;
  double _filledLastFrame = 0;
};

}  // namespace engine
