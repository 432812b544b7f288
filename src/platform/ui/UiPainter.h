#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/RenderDevice.h"

namespace engine {

class Canvas;
class FontLibrary;
class Graphic;
class SpriteCache;
class Texture;
class Transform;

// Draws canvases: walks each canvas's hierarchy (parents before children, siblings in
// order), skips inactive branches and branches scaled to nothing, clips under masks,
// and hands the graphics the mapping of their local space to picture pixels. Graphics
// drawn as overlays wait until every canvas is drawn. The items of a clipped scroll view
// that lie wholly outside its view are not walked at all.
class UiPainter {
 public:
  UiPainter();

  // `device` takes the drawing calls; textures are made on `textures` (the device behind
  // it when the calls are recorded), which is also what a texture is kept for.
  void Begin(RenderDevice& device, RenderDevice& textures, SpriteCache& sprites, FontLibrary& fonts);
  void DrawCanvas(const Canvas& canvas);
  // The overlay graphics of every canvas drawn so far, then the end of the frame.
  void End();

  RenderDevice& Device() { return *_device; }
  RenderDevice& TextureDevice() { return *_textureDevice; }
  SpriteCache& Sprites() { return *_sprites; }
  FontLibrary& Fonts() { return *_fonts; }

  // A textured quad given by a rectangle in the graphic's local space (y up) and the
  // part of the texture to show (v downwards); false when it was culled.
  bool DrawRect(const Texture* texture, const Rect& local, const Rect& uv, const Color& tint,
                const Affine2D& localToPicture);
  // Triangles in the graphic's local space (positions are mapped here).
  void DrawTriangles(const Texture* texture, std::vector<RenderDevice::Vertex>& localVertices,
                     const Affine2D& localToPicture);
  // Whether a local rectangle shows on the picture at all.
  bool IsVisible(const Rect& local, const Affine2D& localToPicture) const;
  // Pixels per local unit along x and y (for choosing raster sizes).
  static Vector2 PixelScale(const Affine2D& localToPicture);
  // Draws the graphic after everything else of this frame.
  void DeferOverlay(Graphic* graphic, const Affine2D& localToPicture);
  bool DrawingOverlays() const { return _drawingOverlays; }

  int GraphicsDrawn() const { return _graphicsDrawn; }

 private:
  void DrawNode(const Transform& node, const Affine2D& parentToPicture);
  static Rect Bounds(const std::array<Vector2, 4>& points);
  static bool IsScrollContent(const Transform& node);
  // Whether a child element lies wholly outside the innermost clip.
  bool OutsideClip(const Transform& child, const Affine2D& parentToPicture) const;
  void PushClip(const Rect& pixels);
  void PopClip();

  RenderDevice* _device = nullptr;
  RenderDevice* _textureDevice = nullptr;
  SpriteCache* _sprites = nullptr;
  FontLibrary* _fonts = nullptr;
  Rect _picture;
  std::vector<Rect> _clips;
  std::vector<std::pair<Graphic*, Affine2D>> _overlays;
  bool _drawingOverlays = false;
  int _graphicsDrawn = 0;
};

}  // namespace engine
