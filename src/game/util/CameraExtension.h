#pragma once

#include "platform/core/Vector3.h"

namespace engine {
class Camera;
}

namespace game {

// World points of the screen's corners and edge centres, as seen by a camera, at the
// depth of its near clipping plane. A missing camera gives the origin.
class CameraExtension {
 public:
  // The scene's main camera, looked up on first use and kept while it lives (a camera
  // that is gone, for example after a scene change, is looked up again).
  static engine::Camera* main();

  static engine::Vector3 ViewportTopLeftToWorldPoint(const engine::Camera* camera);
  static engine::Vector3 ViewportTopRightToWorldPoint(const engine::Camera* camera);
  static engine::Vector3 ViewportBottomRightToWorldPoint(const engine::Camera* camera);
  static engine::Vector3 ViewportBottomLeftToWorldPoint(const engine::Camera* camera);
  static engine::Vector3 ViewportMiddleTopToWorldPoint(const engine::Camera* camera);
  static engine::Vector3 ViewportMiddleRightToWorldPoint(const engine::Camera* camera);
  static engine::Vector3 ViewportMiddleBottomToWorldPoint(const engine::Camera* camera);
  static engine::Vector3 ViewportMiddleLeftToWorldPoint(const engine::Camera* camera);

 private:
  static engine::Vector3 ViewportToWorldPointAtNearPlane(const engine::Camera* camera, float x, float y);
};

}  // namespace game
