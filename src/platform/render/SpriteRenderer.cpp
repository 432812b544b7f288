#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace engine {

void SpriteRenderer::DeclareFields(Fields<SpriteRenderer>& fields) {
  HF_FIELD(_sprite);
  HF_FIELD(_color);
  HF_FIELD(_sortingOrder);
  HF_FIELD(_flipX);
  HF_FIELD(_flipY);
}

namespace {

// Sprites are rasterised at the size they are shown, rounded down to a quarter octave of
// scale, so a pulse or a squash reuses a few textures instead of making one a frame, and
// a texture is never larger than what it draws, but for a hair (1%) that lets a designer's
// 0.7 share the step of 1/sqrt(2) (1 and powers of two are exact steps).
float RasterScaleStep(float scale) {
  constexpr float kStepsPerOctave = 4.0f, kSmallest = 1.0f / 64.0f, kHair = 0.06f;
  if (!(scale > kSmallest)) return kSmallest;
  const float steps = std::floor(std::log2(scale) * kStepsPerOctave + kHair);
  return std::exp2(steps / kStepsPerOctave);
}

// No side longer than twice the screen's longer side nor the texture limit: scenery a
// little larger than the screen keeps every pixel, while a sprite shown far larger (a
// camera zoomed right in) is drawn from a smaller picture, stretched, instead of filling
// memory.
void FitRasterSize(float& width, float& height) {
  const int screenSide = std::max({Screen::Width(), Screen::Height(), 1});
  const float limit = static_cast<float>(std::min(SpriteCache::kMaxTextureSide, 2 * screenSide));
  const float longest = std::max(width, height);
  if (longest <= limit) return;
  width *= limit / longest;
  height *= limit / longest;
}

// Looking for the file when a sprite is first given names a missing one in the log while
// the scene is being built, even for pooled objects that start inactive. The picture
// itself is read when it is first drawn.
void CheckFile(const Sprite& sprite) {
  if (!sprite.IsSet()) return;
  if (Renderer* renderer = Renderer::Find()) renderer->Sprites().Exists(sprite.file);
}

bool OffThePicture(const RenderDevice::Quad& quad) {
  float x0 = quad.corners[0].x, x1 = x0, y0 = quad.corners[0].y, y1 = y0;
  for (const Vector2& corner : quad.corners) {
    x0 = std::min(x0, corner.x);
    x1 = std::max(x1, corner.x);
    y0 = std::min(y0, corner.y);
    y1 = std::max(y1, corner.y);
  }
  return x1 <= 0 || y1 <= 0 || x0 >= static_cast<float>(Screen::Width()) || y0 >= static_cast<float>(Screen::Height());
}

}  // namespace

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder)
    : _sprite(std::move(sprite)), _sortingOrder(sortingOrder) {
  CheckFile(_sprite);
}

// _registered and the texture fields keep their defaults: the copy has not been added to the
// renderer, so it must go through its own OnEnable.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Cloneable(other),
      WorldDrawable(other),
      _sprite(other._sprite),
      _color(other._color),
      _sortingOrder(other._sortingOrder),
      _flipX(other._flipX),
      _flipY(other._flipY) {}

SpriteRenderer::~SpriteRenderer() {
  // The renderer was given a bare `this`, so an object destroyed while still registered has to be
  // taken off here.
  if (_registered)
    if (Renderer* renderer = Renderer::Find()) renderer->RemoveDrawable(this);
}

void SpriteRenderer::SetSprite(const Sprite& sprite) {
  if (sprite == _sprite) return;
  if (sprite.file != _sprite.file) _texture.reset();
  _sprite = sprite;
  MarkLookChanged();
  CheckFile(_sprite);
}

// A designer file (or a tool) wrote the fields directly.
void SpriteRenderer::OnFieldsRead(std::string& /*problem*/) {
  _texture.reset();
  MarkLookChanged();
}

std::optional<WorldDrawable::Look> SpriteRenderer::StillLook() const {
  return Look{LookStamp(), GetTransform()->LocalToWorld()};
}

Vector2 SpriteRenderer::Size() const {
  if (!_sprite.IsSet()) return Vector2::Zero();
  Renderer* renderer = Renderer::Find();
  const Vector2 natural = renderer ? renderer->Sprites().NaturalSize(_sprite.file) : Vector2{100, 100};
  // A picture 200 wide at 100 pixels per unit is 2 units wide; zero or negative values count as
  // 100, which avoids dividing by zero.
  const float ppu = _sprite.pixelsPerUnit > 0 ? _sprite.pixelsPerUnit : 100.0f;
  return natural / ppu;
}

void SpriteRenderer::OnEnable() {
  if (Renderer* renderer = Renderer::Find()) {
    renderer->AddDrawable(this);
    _registered = true;
  }
}

void SpriteRenderer::OnDisable() {
  if (!_registered) return;
  if (Renderer* renderer = Renderer::Find()) renderer->RemoveDrawable(this);
  _registered = false;
}

const Texture* SpriteRenderer::TextureFor(int pixelWidth, int pixelHeight) {
  Renderer* renderer = Renderer::Find();
  if (renderer == nullptr) return nullptr;
  SpriteCache& sprites = renderer->Sprites();
  if (!_texture || _textureWidth != pixelWidth || _textureHeight != pixelHeight ||
      _textureGeneration != sprites.Generation()) {
    _texture = sprites.Get(_sprite.file, pixelWidth, pixelHeight);
    _textureWidth = pixelWidth;
    _textureHeight = pixelHeight;
    _textureGeneration = sprites.Generation();
  }
  return _texture.get();
}

void SpriteRenderer::DrawWorld(RenderDevice& device, const Camera& camera) {
  if (!_sprite.IsSet() || _color.a <= 0) return;
  const Vector2 size = Size();
  const Affine2D toPicture = camera.WorldToPictureMatrix() * GetTransform()->LocalToWorld();

  const float left = -_sprite.pivot.x * size.x, right = left + size.x;
  const float bottom = -_sprite.pivot.y * size.y, top = bottom + size.y;
  RenderDevice::Quad quad;
  quad.corners = {Vector2(toPicture.MultiplyPoint({left, top, 0})), Vector2(toPicture.MultiplyPoint({right, top, 0})),
                  Vector2(toPicture.MultiplyPoint({right, bottom, 0})),
                  Vector2(toPicture.MultiplyPoint({left, bottom, 0}))};
  if (OffThePicture(quad)) return;  // nothing to see: no texture is made for it either

  const Vector3 scale = GetTransform()->LossyScale();
  const float ppu = camera.PixelsPerUnit() * RasterScaleStep(std::max(std::fabs(scale.x), std::fabs(scale.y)));
  float rasterWidth = size.x * ppu, rasterHeight = size.y * ppu;
  FitRasterSize(rasterWidth, rasterHeight);
  const Texture* texture =
      TextureFor(static_cast<int>(std::ceil(rasterWidth)), static_cast<int>(std::ceil(rasterHeight)));
  if (texture == nullptr) return;
  quad.uv = {_flipX ? 1.0f : 0.0f, _flipY ? 1.0f : 0.0f, _flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f};
  quad.tint = _color;
  device.DrawQuad(texture, quad);
}

}  // namespace engine
