#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldDrawable.h"
#include "platform/scene/Fields.h"

namespace engine {

// Draws a sprite at its object's place, tinted by Color, in the world's sorting order
// (higher orders are drawn later, on top). A negative scale or FlipX/FlipY mirrors it.
class SpriteRenderer : public Cloneable<SpriteRenderer, Behaviour>, public WorldDrawable {
 public:
  HF_DESIGNER_FIELDS(SpriteRenderer);

  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite, int sortingOrder = 0);
  SpriteRenderer(const SpriteRenderer& other);
  ~SpriteRenderer() override;

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite);
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { Show(_color, color); }
  int SortingOrder() const override { return _sortingOrder; }
  void SetSortingOrder(int order) { Show(_sortingOrder, order); }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { Show(_flipX, flip); }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { Show(_flipY, flip); }

  // The sprite's size in world units before the object's scale.
  Vector2 Size() const;

  void OnEnable() override;
  void OnDisable() override;
  void DrawWorld(RenderDevice& device, const Camera& camera) override;
  std::optional<Look> StillLook() const override;
  void OnFieldsRead(std::string& problem) override;

 private:
  // Writes something the sprite shows, noting the change when it is one.
  template <class T>
  void Show(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkLookChanged();
  }
  const Texture* TextureFor(int pixelWidth, int pixelHeight);

  Sprite _sprite;
  Color _color = Color::White();
  int _sortingOrder = 0;
  bool _flipX = false;
  bool _flipY = false;
  bool _registered = false;

  // The texture last fetched from the sprite cache for this sprite's file, its size and
  // the cache's generation it belongs to. A new file drops it.
  std::shared_ptr<Texture> _texture;
  int _textureWidth = 0;
  int _textureHeight = 0;
  std::uint64_t _textureGeneration = 0;
};

}  // namespace engine
