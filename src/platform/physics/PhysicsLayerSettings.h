#pragma once

#include <string_view>

namespace engine {

class DesignerData;

// The physics layers as designers set them in a data file:
//   {"layers": {"Default": 0, "Bee": 8, "Hive": 9},
//    "ignoreCollisions": [["Bee", "Bee"]]}
// "layers" names layers 0..31 (each number and name once); "ignoreCollisions" (may be
// left out) lists the pairs of named layers that never form contacts.
class PhysicsLayerSettings {
 public:
  // Replaces the engine's layer names and collision matrix with the file's: only the
  // file's names remain ("Default" too must be listed to keep it). Bad data throws
  // DesignerDataError naming the file and the key, and changes nothing.
  static void Apply(const DesignerData& data);

  // Other designer data naming layers (after Apply): the layer of a text member such
  // as "layer": "Bee", and the mask of a list of names such as "layers": ["Bee",
  // "Acorn"]. A name no layer has throws DesignerDataError naming the file and key.
  static int LayerAt(const DesignerData& data, std::string_view key);
  static int MaskAt(const DesignerData& data, std::string_view key);
};

}  // namespace engine
