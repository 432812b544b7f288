/*
 * Turns fixed viewport positions into world points through one helper, and keeps the main camera
 * between calls. The viewport runs from (0, 0) at the bottom left to (1, 1) at the top right, so
 * 0.5 marks the middle of an edge.
 */
#include "game/util/CameraExtension.h"

#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace game {

namespace {
// Returned by reference so that main() can store into it; the local static is built on the first
// call.
engine::Ref<engine::Camera>& KeptMainCamera() {
  static engine::Ref<engine::Camera> kept;
  return kept;
}
}  // namespace

engine::Camera* CameraExtension::main() {
  engine::Ref<engine::Camera>& kept = KeptMainCamera();
  // A lookup that finds no camera leaves the reference empty, so the next call searches again.
  if (!kept) kept = engine::Camera::Main();
  return kept.Get();
}

engine::Vector3 CameraExtension::ViewportToWorldPointAtNearPlane(const engine::Camera* camera, float x, float y) {
  if (camera == nullptr) return engine::Vector3::Zero();
  // The third component is the distance from the camera, here that of the near plane.
  return camera->ViewportToWorldPoint({x, y, camera->NearClipPlane()});
}

engine::Vector3 CameraExtension::ViewportTopLeftToWorldPoint(const engine::Camera* camera) {
  return ViewportToWorldPointAtNearPlane(camera, 0.0f, 1.0f);
}
engine::Vector3 CameraExtension::ViewportTopRightToWorldPoint(const engine::Camera* camera) {
  return ViewportToWorldPointAtNearPlane(camera, 1.0f, 1.0f);
}
engine::Vector3 CameraExtension::ViewportBottomRightToWorldPoint(const engine::Camera* camera) {
  return ViewportToWorldPointAtNearPlane(camera, 1.0f, 0.0f);
}
engine::Vector3 CameraExtension::ViewportBottomLeftToWorldPoint(const engine::Camera* camera) {
  return ViewportToWorldPointAtNearPlane(camera, 0.0f, 0.0f);
}
engine::Vector3 CameraExtension::ViewportMiddleTopToWorldPoint(const engine::Camera* camera) {
  return ViewportToWorldPointAtNearPlane(camera, 0.5f, 1.0f);
}
engine::Vector3 CameraExtension::ViewportMiddleRightToWorldPoint(const engine::Camera* camera) {
  return ViewportToWorldPointAtNearPlane(camera, 1.0f, 0.5f);
}
engine::Vector3 CameraExtension::ViewportMiddleBottomToWorldPoint(const engine::Camera* camera) {
  return ViewportToWorldPointAtNearPlane(camera, 0.5f, 0.0f);
}
engine::Vector3 CameraExtension::ViewportMiddleLeftToWorldPoint(const engine::Camera* camera) {
  return ViewportToWorldPointAtNearPlane(camera, 0.0f, 0.5f);
}

}  // namespace game
