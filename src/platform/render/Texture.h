#pragma once

#include <cstdint>

namespace engine {

// A picture living on the render device (an SDL texture in the SDL backend). Made by
// RenderDevice::CreateTexture; shared by whoever draws it (sprite cache, UI images,
// text). Its pixels stay valid until the texture is destroyed.
class Texture {
 public:
  virtual ~Texture() = default;
  Texture() : _contentStamp(++_contentClock) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Size in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Changes whenever the pixels change, and no two textures ever share one: a picture
  // kept of what was drawn knows by it whether a texture it showed still looks the same.
  std::uint64_t ContentStamp() const { return _contentStamp; }
  void MarkContentChanged() { _contentStamp = ++_contentClock; }

 private:
  std::uint64_t _contentStamp;
  static inline std::uint64_t _contentClock = 0;
};

}  // namespace engine
