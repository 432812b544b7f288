/*
 * Supplies constant direction vectors and small helpers that build a new vector from an old one,
 * usable at compile time and without changing their argument.
 */
#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace game {

// Direction constants and component replacement for 3D vectors.
class Vector3Extension {
 public:
  // The constants follow a convention of x to the right, y up and z forward. Being static
  // constexpr members, they are implicitly inline and need no definition in a .cpp file.
  static constexpr engine::Vector3 back{0.0f, 0.0f, -1.0f};
  static constexpr engine::Vector3 down{0.0f, -1.0f, 0.0f};
  static constexpr engine::Vector3 forward{0.0f, 0.0f, 1.0f};
  static constexpr engine::Vector3 left{-1.0f, 0.0f, 0.0f};
  static constexpr engine::Vector3 one{1.0f, 1.0f, 1.0f};
  static constexpr engine::Vector3 right{1.0f, 0.0f, 0.0f};
  static constexpr engine::Vector3 up{0.0f, 1.0f, 0.0f};
  static constexpr engine::Vector3 zero{0.0f, 0.0f, 0.0f};

  // Drops z, so (1, 2, 3) becomes (1, 2).
  static constexpr engine::Vector2 ToVector2(const engine::Vector3& v) { return {v.x, v.y}; }
  static constexpr engine::Vector3 NewX(const engine::Vector3& v, float x) { return {x, v.y, v.z}; }
  static constexpr engine::Vector3 NewY(const engine::Vector3& v, float y) { return {v.x, y, v.z}; }
  static constexpr engine::Vector3 NewZ(const engine::Vector3& v, float z) { return {v.x, v.y, z}; }
  // Components not named in the method carry over: (1, 2, 3) with x 7 and y 8 gives (7, 8, 3).
  static constexpr engine::Vector3 NewXY(const engine::Vector3& v, float x, float y) { return {x, y, v.z}; }
  static constexpr engine::Vector3 NewXZ(const engine::Vector3& v, float x, float z) { return {x, v.y, z}; }
  static constexpr engine::Vector3 NewYZ(const engine::Vector3& v, float y, float z) { return {v.x, y, z}; }
};

}  // namespace game
