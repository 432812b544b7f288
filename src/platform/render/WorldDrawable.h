#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Affine2D.h"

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

  // What the drawn picture depends on besides the camera: while two readings are the
  // same, the drawable draws the same pixels (so the renderer may keep them in its cache
  // of still layers). `stamp` changes with anything the drawable itself shows (its
  // picture, colour, order, mirroring); `placement` is its object's place in the world.
  struct Look {
    std::uint64_t stamp = 0;
    Affine2D placement;
  };
  // Null for a drawable that changes by itself every frame (particles): never cached.
  virtual std::optional<Look> StillLook() const { return std::nullopt; }
  static bool SameLook(const Look& a, const Look& b) {
    return a.stamp == b.stamp && SamePlacement(a.placement, b.placement);
  }
  // Depth is left out: it does not change the picture.
  static bool SamePlacement(const Affine2D& m, const Affine2D& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
  }

 protected:
  WorldDrawable() : _creationIndex(_nextCreationIndex++), _lookStamp(++_lookClock) {}
  // A copy is a new drawable, made later than its original.
  WorldDrawable(const WorldDrawable&) : _creationIndex(_nextCreationIndex++), _lookStamp(++_lookClock) {}
  WorldDrawable& operator=(const WorldDrawable&) { return *this; }

  // Called by a drawable when something it shows changed.
  void MarkLookChanged() { _lookStamp = ++_lookClock; }
  std::uint64_t LookStamp() const { return _lookStamp; }

 private:
  std::uint64_t _creationIndex;
  std::uint64_t _lookStamp;
  static inline std::uint64_t _nextCreationIndex = 0;
  static inline std::uint64_t _lookClock = 0;
};

}  // namespace engine
