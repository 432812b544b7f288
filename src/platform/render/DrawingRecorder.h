#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace engine {

// A render device that keeps the drawing calls made on it, in order, with the clip each
// was made under, and hands everything else (sizes, textures) to the device behind it.
// Two recordings can be compared call by call, and any run of calls played onto a
// device: the interface canvas is painted into one each frame, and what has not changed
// since the frames before is drawn from a kept picture (see CanvasPictureCache).
//
// Textures are told apart by their content stamps, never by address: a recording kept
// from an earlier frame is only compared, never played.
class DrawingRecorder final : public RenderDevice {
 public:
  DrawingRecorder();

  // Starts a recording for `device` (the calls of the last one are let go).
  void Begin(RenderDevice& device);
  std::size_t Count() const { return _calls.size(); }
  // Whether call `index` draws the same pixels as `other`'s call `otherIndex`.
  bool SameCall(std::size_t index, const DrawingRecorder& other, std::size_t otherIndex) const;
  // Plays onto a device, in order and each under its clip, the calls whose mark is
  // `marked` (calls past the marks count as unmarked); leaves the clip lifted.
  void Replay(RenderDevice& device, std::span<const char> marks, bool marked) const;
  // The whole pixels the marked calls may touch (empty when none).
  Rect Bounds(std::span<const char> marks) const;
  // Whether two calls may touch a pixel in common (drawn in either order, calls that do
  // not give the same picture).
  bool Overlap(std::size_t a, std::size_t b) const;
  // The whole pixels one call may touch (empty when none).
  Rect PixelBounds(std::size_t index) const;

  int PixelWidth() const override { return _device->PixelWidth(); }
  int PixelHeight() const override { return _device->PixelHeight(); }
  int WindowWidth() const override { return _device->WindowWidth(); }
  int WindowHeight() const override { return _device->WindowHeight(); }
  float Dpi() const override { return _device->Dpi(); }
  int RefreshRate() const override { return _device->RefreshRate(); }
  DisplayMode CurrentDisplayMode() const override { return _device->CurrentDisplayMode(); }
  bool IsOffscreen() const override { return _device->IsOffscreen(); }
  void SetWindowSize(int width, int height) override { _device->SetWindowSize(width, height); }
  std::shared_ptr<Texture> CreateTexture(int width, int height, const std::uint8_t* rgba, int pitch) override {
    return _device->CreateTexture(width, height, rgba, pitch);
  }
  void UpdateTexture(Texture& texture, const std::uint8_t* rgba, int pitch) override {
    _device->UpdateTexture(texture, rgba, pitch);
  }
  std::uint64_t TargetResets() const override { return _device->TargetResets(); }
  GraphicsFacts Graphics() const override { return _device->Graphics(); }
  bool SaveScreenshot(const std::string& path) override { return _device->SaveScreenshot(path); }
  void Present() override { _device->Present(); }

  void Clear(const Color& color) override;
  void DrawQuad(const Texture* texture, const Quad& quad) override;
  void FillRect(const Rect& pixels, const Color& color) override;
  void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void SetClipRect(const std::optional<Rect>& pixels) override { _clip = pixels; }

 private:
  enum class Kind { Clear, Quad, Fill, Geometry };
  struct Call {
    Kind kind = Kind::Quad;
    const Texture* texture = nullptr;  // only for playing this frame's calls
    std::uint64_t textureStamp = 0;    // 0 without a texture
    Quad quad;                         // a Quad's
    Rect rect;                         // a Fill's
    Color color;                       // a Fill's or a Clear's
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // a Geometry's
    std::optional<Rect> clip;
    Rect bounds;  // the picture pixels it may touch
  };

  void Add(Call call, const Rect& reach);
  bool SameGeometry(const Call& mine, const DrawingRecorder& other, const Call& theirs) const;

  RenderDevice* _device = nullptr;
  std::vector<Call> _calls;
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::optional<Rect> _clip;
};

}  // namespace engine
