#pragma once

namespace engine {

// How a rotation tween reaches its target angles.
enum class RotateMode {
  Shortest,  // each axis turns the short way round (350 -> 10 turns 20 degrees)
  Raw,       // angles are tweened as plain numbers (0 -> -360 makes one full turn)
};

}  // namespace engine
