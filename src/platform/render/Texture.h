#pragma once

namespace engine {

// A picture living on the render device (an SDL texture in the SDL backend). Made by
// RenderDevice::CreateTexture; shared by whoever draws it (sprite cache, UI images,
// text). Its pixels stay valid until the texture is destroyed.
class Texture {
 public:
  virtual ~Texture() = default;
  Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Size in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

}  // namespace engine
