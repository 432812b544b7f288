#pragma once

#include <memory>

#include "platform/core/Rect.h"
#include "platform/render/Texture.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// An SDL texture. It remembers whether its renderer still exists: SDL frees every
// texture with its renderer, so a texture that outlives the device must not free again.
class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Texture* texture, int width, int height, std::weak_ptr<SDL_Renderer> renderer);
  ~SdlTexture() override;

  int Width() const override { return _width; }
  int Height() const override { return _height; }
  // Null once the renderer that made it is gone.
  SDL_Texture* Handle() const { return _renderer.expired() ? nullptr : _texture; }
  bool BelongsTo(const SDL_Renderer* renderer) const;
  // The part of the texture that is not wholly transparent, in texture coordinates
  // (see TextureCoverage); all of it until its pixels are known.
  const Rect& VisibleUv() const { return _visibleUv; }
  void SetVisibleUv(const Rect& uv) { _visibleUv = uv; }

 private:
  SDL_Texture* _texture;
  int _width;
  int _height;
  std::weak_ptr<SDL_Renderer> _renderer;
  Rect _visibleUv{0, 0, 1, 1};
};

}  // namespace engine
