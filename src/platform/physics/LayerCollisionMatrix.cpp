/*
 * Stores each pair as a bit in both layers' rows, so one row answers for a layer, and derives the
 * apart layers anew after each change.
 */
#include "platform/physics/LayerCollisionMatrix.h"

namespace engine {

bool LayerCollisionMatrix::SetIgnored(int layerA, int layerB, bool ignore) {
  if (!IsLayer(layerA) || !IsLayer(layerB) || Collide(layerA, layerB) != ignore) return false;
  const auto a = static_cast<std::size_t>(layerA);
  const auto b = static_cast<std::size_t>(layerB);
  if (ignore) {
    _collides[a] &= ~(1u << b);
    _collides[b] &= ~(1u << a);
  } else {
    _collides[a] |= 1u << b;
    _collides[b] |= 1u << a;
  }
  ChooseApartLayers();
  return true;
}

void LayerCollisionMatrix::Reset() {
  _collides.fill(~0u);
  _apart = 0;
}

void LayerCollisionMatrix::ChooseApartLayers() {
  _apart = 0;
  // If only 8 and 9 ignore themselves but they collide with each other, 8 becomes apart and 9 does
  // not, since its row still has bit 8.
  for (int layer = 0; layer < LayerCount; ++layer)
    if ((_collides[static_cast<std::size_t>(layer)] & (_apart | 1u << layer)) == 0) _apart |= 1u << layer;
}

bool LayerCollisionMatrix::IgnoresAny() const {
  for (uint32_t row : _collides)
    if (row != ~0u) return true;
  return false;
}

}  // namespace engine
