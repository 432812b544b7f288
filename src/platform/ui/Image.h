#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/RenderDevice.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutSource.h"

namespace engine {

// A sprite (or, without one, a plain rectangle of its colour) stretched over its
// object's rectangle. A filled image shows only FillAmount (0..1) of itself, cut
// horizontally, vertically or as a clock hand sweeping round (timer bars, cooldowns).
class Image : public Cloneable<Image, Graphic>, public LayoutSource {
 public:
  HF_DESIGNER_FIELDS(Image);

  enum class Type { Simple, Filled };
  HF_DESCRIBE_NESTED_ENUM(Type, Simple, Filled)
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  HF_DESCRIBE_NESTED_ENUM(FillMethod, Horizontal, Vertical, Radial360)
  // Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  using FillOrigin = int;

  Image() = default;
  Image(const Image& other);

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite);
  bool HasSprite() const { return _sprite.IsSet(); }
  Type ImageType() const { return _type; }
  void SetImageType(Type type) { _type = type; }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  FillOrigin GetFillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  // Keeps the sprite's proportions inside the rectangle (centred).
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

  // The sprite's own size in canvas units (its SVG size at 100 units per pixel-unit).
  float PreferredSize(int axis) const override;
  // Sets the rectangle to the sprite's own size.
  void SetNativeSize();

  void Paint(UiPainter& painter, const Affine2D& localToPicture) override;

 private:
  Rect DrawnRect() const;
  void PaintRadial(UiPainter& painter, const Texture* texture, const Rect& local, const Affine2D& localToPicture);

  Sprite _sprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = 0;
  bool _fillClockwise = true;
  float _fillAmount = 1.0f;
  bool _preserveAspect = false;
  std::vector<RenderDevice::Vertex> _vertices;
  // The texture of the last frame, kept while the sprite's file and the raster size stay
  // the same (a new file drops it) and the cache that made it still vouches for it.
  std::shared_ptr<Texture> _texture;
  int _textureWidth = 0, _textureHeight = 0;
  const void* _textureCache = nullptr;
  std::uint64_t _textureGeneration = 0;
};

}  // namespace engine
