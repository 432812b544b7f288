#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/physics/LayerCollisionMatrix.h"

namespace engine {

// The names designers give the physics layers 0..31. Layer 0 is "Default" until it
// is named otherwise; the others have no name until they are given one. A name
// belongs to one layer at a time and is matched exactly (case counts).
class LayerNames {
 public:
  LayerNames() { Reset(); }

  // The layer of that name, or -1 when no layer has it.
  int NameToLayer(std::string_view name) const;
  // The layer's name; empty when it has none or is outside 0..31.
  const std::string& LayerToName(int layer) const;
  // Names the layer (an empty name takes its name away); a layer that had this name
  // loses it. False, and nothing changes, for a layer outside 0..31.
  bool SetName(int layer, std::string_view name);
  // Back to "Default" on layer 0 and no other names.
  void Reset();
  // Takes every name away, "Default" too.
  void Clear();

 private:
  std::array<std::string, LayerCollisionMatrix::LayerCount> _names;
};

}  // namespace engine
