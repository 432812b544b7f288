#pragma once

#include <optional>

namespace engine {

// What a text or object field stands for, beyond its C++ type.
enum class FieldHint {
  None,
  Font,       // a text field naming a font file under assets/ ("fonts/DejaVuSans.ttf")
  Template,   // a scene-object field naming a template file under assets/prefabs ("Honey")
  Layer,      // a whole number that is a physics layer, by name ("Bee")
  LayerMask,  // a whole number that is a mask of physics layers, by names (["Bee", "Acorn"])
};

// Declared with a field: its range (numbers, and every number inside a vector or list),
// whether a file must set it, and its hint.
struct FieldOptions {
  std::optional<double> min;
  std::optional<double> max;
  bool required = false;
  FieldHint hint = FieldHint::None;
};

}  // namespace engine
