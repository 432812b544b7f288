#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"

namespace engine {

void SpriteRenderer::DeclareFields(Fields<SpriteRenderer>& fields) {
  HF_FIELD(_sprite);
  HF_FIELD(_color);
  HF_FIELD(_sortingOrder);
  HF_FIELD(_flipX);
  HF_FIELD(_flipY);
}

namespace {

// Scaled-up sprites are rasterised at 2x, 4x or 8x so they stay sharp; scaling between
// those steps (a pulse, a squash) reuses the same texture instead of making new ones.
int RasterScaleStep(float scale) {
  int step = 1;
  while (step < 8 && static_cast<float>(step) < scale - 0.01f) step *= 2;
  return step;
}

// Looking for the file when a sprite is first given names a missing one in the log while
// the scene is being built, even for pooled objects that start inactive. The picture
// itself is read when it is first drawn.
void CheckFile(const Sprite& sprite) {
  if (!sprite.IsSet()) return;
  if (Renderer* renderer = Renderer::Find()) renderer->Sprites().Exists(sprite.file);
}

}  // namespace

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder)
    : _sprite(std::move(sprite)), _sortingOrder(sortingOrder) {
  CheckFile(_sprite);
}

SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Cloneable(other),
      WorldDrawable(other),
      _sprite(other._sprite),
      _color(other._color),
      _sortingOrder(other._sortingOrder),
      _flipX(other._flipX),
      _flipY(other._flipY) {}

SpriteRenderer::~SpriteRenderer() {
  if (_registered)
    if (Renderer* renderer = Renderer::Find()) renderer->RemoveDrawable(this);
}

void SpriteRenderer::SetSprite(const Sprite& sprite) {
  if (sprite == _sprite) return;
  if (sprite.file != _sprite.file) _texture.reset();
  _sprite = sprite;
  CheckFile(_sprite);
}

Vector2 SpriteRenderer::Size() const {
  if (!_sprite.IsSet()) return Vector2::Zero();
  Renderer* renderer = Renderer::Find();
  const Vector2 natural = renderer ? renderer->Sprites().NaturalSize(_sprite.file) : Vector2{100, 100};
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

  const Vector3 scale = GetTransform()->LossyScale();
  const int step = RasterScaleStep(std::max(std::fabs(scale.x), std::fabs(scale.y)));
  const float ppu = camera.PixelsPerUnit() * static_cast<float>(step);
  const Texture* texture =
      TextureFor(static_cast<int>(std::ceil(size.x * ppu)), static_cast<int>(std::ceil(size.y * ppu)));
  if (texture == nullptr) return;

  const float left = -_sprite.pivot.x * size.x, right = left + size.x;
  const float bottom = -_sprite.pivot.y * size.y, top = bottom + size.y;
  RenderDevice::Quad quad;
  quad.corners = {Vector2(toPicture.MultiplyPoint({left, top, 0})), Vector2(toPicture.MultiplyPoint({right, top, 0})),
                  Vector2(toPicture.MultiplyPoint({right, bottom, 0})),
                  Vector2(toPicture.MultiplyPoint({left, bottom, 0}))};
  quad.uv = {_flipX ? 1.0f : 0.0f, _flipY ? 1.0f : 0.0f, _flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f};
  quad.tint = _color;
  device.DrawQuad(texture, quad);
}

}  // namespace engine
