/*
 * Ties the release of an SDL texture to its renderer's lifetime through a weak reference.
 */
#include "platform/render/sdl/SdlTexture.h"

#include <SDL.h>

#include <utility>

namespace engine {

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height, std::weak_ptr<SDL_Renderer> renderer)
    : _texture(texture), _width(width), _height(height), _renderer(std::move(renderer)) {}

SdlTexture::~SdlTexture() {
  if (!_renderer.expired()) SDL_DestroyTexture(_texture);
}

bool SdlTexture::BelongsTo(const SDL_Renderer* renderer) const {
  // An expired owner never matches, even if a new renderer reuses its address.
  const auto owner = _renderer.lock();
  return owner && owner.get() == renderer;
}

}  // namespace engine
