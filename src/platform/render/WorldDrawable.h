#pragma once

#include <cstdint>

namespace engine {

class RenderDevice;
class Camera;

// Something the renderer draws in the world through the main camera: sprite renderers
// and particle systems. The renderer draws them in ascending SortingOrder(); equal
// orders keep the order in which the drawables were made.
class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;
  virtual int SortingOrder() const = 0;
  virtual void DrawWorld(RenderDevice& device, const Camera& camera) = 0;
  std::uint64_t CreationIndex() const { return _creationIndex; }

 protected:
  WorldDrawable() : _creationIndex(_nextCreationIndex++) {}
  // A copy is a new drawable, made later than its original.
  WorldDrawable(const WorldDrawable&) : _creationIndex(_nextCreationIndex++) {}
  WorldDrawable& operator=(const WorldDrawable&) { return *this; }

 private:
  std::uint64_t _creationIndex;
  static inline std::uint64_t _nextCreationIndex = 0;
};

}  // namespace engine
