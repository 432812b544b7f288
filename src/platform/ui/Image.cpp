/*
 * Draws a sprite or a plain coloured rectangle, whole or partly filled, and reports the sprite's
 * natural size to the layout. Paint takes the rectangle from DrawnRect, gets a texture rasterised
 * for about its size on screen, then draws the whole, a cut strip, or the fan of triangles built
 * by PaintRadial. The texture is kept between frames and fetched again when the raster size, the
 * cache or the cache's generation changes; SetSprite drops it when the file changes.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace engine {

void Image::DeclareFields(Fields<Image>& fields) {
  fields.Inherit<Graphic>();
  HF_FIELD(_sprite);
  HF_FIELD(_type);
  HF_FIELD(_fillMethod);
  HF_FIELD(_fillOrigin).Range(0, 3);
  HF_FIELD(_fillClockwise);
  HF_FIELD(_fillAmount).Range(0, 1);
  HF_FIELD(_preserveAspect);
}

namespace {
// Raster sizes in steps of about 12%, so an image growing in an animation is drawn
// again only now and then; the texture is stretched over the exact rectangle.
int QuantizeRasterSize(float pixels) {
  // Written as a negated test so that NaN also ends up as 1.
  if (!(pixels > 1.0f)) return 1;
  const float clamped = std::min(pixels, 4096.0f);
  // Small sizes round up to a multiple of 4 (5 becomes 8). Larger ones round up to the next sixth
  // of a doubling above 32: 100 gives step 10 and a raster size of 102.
  if (clamped <= 32.0f) return static_cast<int>(std::ceil(clamped / 4.0f)) * 4;
  const float step = std::ceil(std::log2(clamped / 32.0f) * 6.0f);
  return std::min(4096, static_cast<int>(std::ceil(32.0f * std::exp2(step / 6.0f))));
}
}  // namespace

// The kept texture, its bookkeeping and the vertex buffer are left out, so a copy fetches its own
// texture when first painted. A new setting has to be added to this list by hand.
Image::Image(const Image& other)
    : Cloneable(other),
      _sprite(other._sprite),
      _type(other._type),
      _fillMethod(other._fillMethod),
      _fillOrigin(other._fillOrigin),
      _fillClockwise(other._fillClockwise),
      _fillAmount(other._fillAmount),
      _preserveAspect(other._preserveAspect) {}

void Image::SetSprite(const Sprite& sprite) {
  // Paint does not compare files when it decides to reuse the texture, so a changed file must drop
  // it here.
  if (sprite.file != _sprite.file) _texture.reset();
  if (!(sprite == _sprite)) MarkChanged();  // its preferred size may differ
  _sprite = sprite;
}

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

float Image::PreferredSize(int axis) const {
  if (!HasSprite()) return 0.0f;
  Renderer* renderer = Renderer::Find();
  if (!renderer) return 0.0f;
  const Vector2 natural = renderer->Sprites().NaturalSize(_sprite.file);
  // A sprite 64 wide is 64 units at 100 pixels per unit and 128 at 50. The lower bound keeps a
  // zero setting from dividing by zero.
  const float unitsPerPixel = 100.0f / std::max(_sprite.pixelsPerUnit, 0.0001f);
  return (axis == 0 ? natural.x : natural.y) * unitsPerPixel;
}

void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!rect || !HasSprite()) return;
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, PreferredSize(0));
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, PreferredSize(1));
}

Rect Image::DrawnRect() const {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return {};
  Rect local = rect->GetRect();
  if (_preserveAspect && HasSprite()) {
    const float width = PreferredSize(0), height = PreferredSize(1);
    if (width > 0 && height > 0) {
      const float aspect = width / height;
      // The rectangle is too wide for the sprite, so the height stays and the width shrinks. A
      // square sprite in 200 by 100 becomes 100 wide, and the spare 100 is split by the pivot: 50
      // on the left at pivot 0.5, none at 0.
      if (local.width / std::max(local.height, 1e-6f) > aspect) {
        const float w = local.height * aspect;
        local.x += (local.width - w) * rect->Pivot().x;
        local.width = w;
      } else {
        const float h = local.width / aspect;
        local.y += (local.height - h) * rect->Pivot().y;
        local.height = h;
      }
    }
  }
  return local;
}

void Image::Paint(UiPainter& painter, const Affine2D& localToPicture) {
  const Rect local = DrawnRect();
  const Color tint = DrawColor();
  // These exits come before the texture lookup, so an image that would not show costs no
  // rasterising. PaintRadial also relies on them, as it divides by the width and height.
  if (tint.a <= 0.0f || local.width <= 0.0f || local.height <= 0.0f) return;
  if (_type == Type::Filled && _fillAmount <= 0.0f) return;
  if (!painter.IsVisible(local, localToPicture)) return;

  // Holds the white texture alive until drawing is done, since `texture` is a bare pointer.
  std::shared_ptr<Texture> white;
  const Texture* texture = nullptr;
  if (HasSprite()) {
    const Vector2 scale = UiPainter::PixelScale(localToPicture);
    const int width = QuantizeRasterSize(local.width * scale.x);
    const int height = QuantizeRasterSize(local.height * scale.y);
    SpriteCache& sprites = painter.Sprites();
    // The cache's address serves for comparison alone: a texture from another cache, or from an
    // earlier generation of this one, is not reused.
    if (!_texture || width != _textureWidth || height != _textureHeight || _textureCache != &sprites ||
        _textureGeneration != sprites.Generation()) {
      _texture = sprites.Get(_sprite.file, width, height);
      _textureWidth = width;
      _textureHeight = height;
      _textureCache = &sprites;
      _textureGeneration = sprites.Generation();
    }
    texture = _texture.get();
  } else {
    white = painter.Sprites().White();
    texture = white.get();
  }
  if (_type == Type::Simple || _fillAmount >= 1.0f) {
    painter.DrawRect(texture, local, {0, 0, 1, 1}, tint, localToPicture);
    return;
  }
  const float f = _fillAmount;
  switch (_fillMethod) {
    case FillMethod::Horizontal:
      // The strip and its texture part are cut alike, so the picture is uncovered, not squeezed.
      // At 0.25 of a width of 200 from the right, the strip starts at 150, is 50 wide and shows
      // the texture from 0.75 to 1. Other origins than 1 fill from the left.
      if (_fillOrigin == 1)
        painter.DrawRect(texture, {local.x + local.width * (1 - f), local.y, local.width * f, local.height},
                         {1 - f, 0, f, 1}, tint, localToPicture);
      else
        painter.DrawRect(texture, {local.x, local.y, local.width * f, local.height}, {0, 0, f, 1}, tint,
                         localToPicture);
      break;
    case FillMethod::Vertical:
      // Local y grows upwards but texture v grows downwards, so a strip at the top takes v from 0
      // and one at the bottom takes v from 1 - f.
      if (_fillOrigin == 1)
        painter.DrawRect(texture, {local.x, local.y + local.height * (1 - f), local.width, local.height * f},
                         {0, 0, 1, f}, tint, localToPicture);
      else
        painter.DrawRect(texture, {local.x, local.y, local.width, local.height * f}, {0, 1 - f, 1, f}, tint,
                         localToPicture);
      break;
    case FillMethod::Radial360:
      PaintRadial(painter, texture, local, localToPicture);
      break;
  }
}

void Image::PaintRadial(UiPainter& painter, const Texture* texture, const Rect& local, const Affine2D& localToPicture) {
  // A fan from the centre to the rectangle's edge; the corners are vertices of their
  // own so the sweep covers the whole rectangle at a fill of 1.
  static constexpr float kOriginAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
  // SetFillOrigin stores its value unchecked, so the index is clamped here. Angles grow
  // anticlockwise from the right, hence the negative sweep for a clockwise fill.
  const float start = kOriginAngles[std::clamp(_fillOrigin, 0, 3)];
  const float sweep = 360.0f * _fillAmount * (_fillClockwise ? -1.0f : 1.0f);
  const Vector2 centre = local.Center();
  const float halfW = local.width * 0.5f, halfH = local.height * 0.5f;
  const float cornerAngle = std::atan2(halfH, halfW) * Mathf::Rad2Deg;
  auto edgePoint = [&](float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    // Distance along the ray to the nearer of the side lines and the top or bottom line; a ray
    // parallel to one of them gets a huge distance so the other wins.
    const float t = std::min(std::fabs(c) > 1e-6f ? halfW / std::fabs(c) : 1e9f,
                             std::fabs(s) > 1e-6f ? halfH / std::fabs(s) : 1e9f);
    return Vector2{centre.x + c * t, centre.y + s * t};
  };
  auto vertex = [&](Vector2 p) {
    RenderDevice::Vertex v;
    v.position = p;
    v.uv = {(p.x - local.x) / local.width, 1.0f - (p.y - local.y) / local.height};
    v.color = DrawColor();
    return v;
  };
  // The angles where the edge turns a corner, inside the sweep, in sweep order.
  float angles[8];
  int count = 0;
  angles[count++] = start;
  const float corners[4] = {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle};
  const float direction = sweep < 0 ? -1.0f : 1.0f;
  float cornerOffsets[4];
  for (int i = 0; i < 4; ++i) {
    // Distance from the start to the corner, measured in the sweep's direction; adding 720 keeps
    // the fmod argument positive. In a square filled clockwise from the top, the corner at 45
    // degrees has offset 45 and the one at 135 has 315. At a fill of 0.25 just the first lies
    // inside, giving the angles 90, 45 and 0, so two triangles.
    float offset = std::fmod((corners[i] - start) * direction + 720.0f, 360.0f);
    cornerOffsets[i] = offset;
  }
  std::sort(cornerOffsets, cornerOffsets + 4);
  for (float offset : cornerOffsets)
    if (offset > 0 && offset < std::fabs(sweep)) angles[count++] = start + offset * direction;
  angles[count++] = start + sweep;

  _vertices.clear();
  for (int i = 0; i + 1 < count; ++i) {
    _vertices.push_back(vertex(centre));
    _vertices.push_back(vertex(edgePoint(angles[i])));
    _vertices.push_back(vertex(edgePoint(angles[i + 1])));
  }
  painter.DrawTriangles(texture, _vertices, localToPicture);
}

}  // namespace engine
