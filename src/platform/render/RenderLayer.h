#pragma once

#include <cstddef>

namespace engine {

class RenderDevice;

// Something drawn over the world after every sprite and particle of the frame: the UI's
// canvases, the debug overlay. The renderer draws its layers in ascending Order(); layers
// of equal order keep the order in which they were added.
class RenderLayer {
 public:
  virtual ~RenderLayer() = default;
  virtual int Order() const = 0;
  virtual void Draw(RenderDevice& device) = 0;
  // Bytes of the pictures the layer keeps of its own (a cached picture of the canvases).
  virtual std::size_t TextureBytes() const { return 0; }
};

}  // namespace engine
