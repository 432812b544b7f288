/*
 * Builds, combines, applies and inverts 2D placements, with z carried beside the matrix as a plain
 * sum that rotation and scale do not touch.
 */
#pragma once

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

// A 2D affine map: | a c tx |
//                  | b d ty |   plus a depth offset carried along for z.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

  // Scale applies first, then rotation, then translation; s.z is not used. With 90 degrees and
  // scale (2, 1), the point (1, 0) lands at about (0, 2) plus t.
  static Affine2D TRS(const Vector3& t, float degrees, const Vector3& s) {
    const float r = degrees * Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, t.z};
  }

  // The right operand applies first, so parent * local takes a local point into the parent's
  // space.
  Affine2D operator*(const Affine2D& m) const {
    return {a * m.a + c * m.b,        b * m.a + d * m.b,        a * m.c + c * m.d, b * m.c + d * m.d,
            a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty, tz + m.tz};
  }

  Vector3 MultiplyPoint(const Vector3& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Vector3 MultiplyVector(const Vector3& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z}; }

  Affine2D Inverse() const {
    const float det = a * d - b * c;
    // A map squashed flat, such as one with scale x = 0, cannot be undone and yields the identity.
    if (std::fabs(det) < 1e-12f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
  }
};

}  // namespace engine
