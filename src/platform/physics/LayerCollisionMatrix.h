#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// Which pairs of physics layers (0..31, a GameObject's Layer()) may form trigger
// contacts: every pair does until it is ignored. The matrix is symmetric: ignoring
// (a, b) ignores (b, a). A layer outside 0..31 cannot be named here and touches
// every layer. Overlap queries do not look at it; they have their own layer masks.
class LayerCollisionMatrix {
 public:
  static constexpr int LayerCount = 32;
  static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < LayerCount; }

  LayerCollisionMatrix() { Reset(); }

  bool Collide(int layerA, int layerB) const {
    if (!IsLayer(layerA) || !IsLayer(layerB)) return true;
    return ((_collides[static_cast<std::size_t>(layerA)] >> layerB) & 1u) != 0;
  }
  // Ignores the pair or lets it collide again; true when that changed anything.
  // Layers outside 0..31 change nothing.
  bool SetIgnored(int layerA, int layerB, bool ignore);
  // Every pair collides again.
  void Reset();
  // Whether any pair is ignored.
  bool IgnoresAny() const;
  // Bit n set when `layer` collides with layer n (all bits for a layer outside 0..31).
  uint32_t CollisionMask(int layer) const { return IsLayer(layer) ? _collides[static_cast<std::size_t>(layer)] : ~0u; }
  // Whether `layer` is one of the apart layers: layers that collide neither with
  // themselves nor with one another (a crowd of bees that only meets other things).
  // The physics world never lets Box2D pair two colliders on apart layers. Chosen from
  // layer 0 up: a layer is apart when it ignores itself and every apart layer below it.
  bool IsApart(int layer) const { return IsLayer(layer) && ((_apart >> layer) & 1u) != 0; }

 private:
  void ChooseApartLayers();

  std::array<uint32_t, LayerCount> _collides{};
  uint32_t _apart = 0;
};

}  // namespace engine
