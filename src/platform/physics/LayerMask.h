#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's named physics layers, for code and designer data that speak of layers
// by name: LayerMask::NameToLayer("Bee") is the Bee layer's number,
// LayerMask::GetMask({"Bee", "Acorn"}) the mask of both for a query. Names are
// registered per engine, usually from designer data (PhysicsLayerSettings); layer 0
// is "Default" until named otherwise.
class LayerMask {
 public:
  // The layer of that name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The layer's name; empty when it has none.
  static std::string LayerToName(int layer);
  // The mask with the bit of every named layer set; names no layer has add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static int GetMask(const std::vector<std::string>& names);
  // Gives a layer (0..31) its name; false for a layer outside 0..31.
  static bool SetLayerName(int layer, std::string_view name);
};

}  // namespace engine
