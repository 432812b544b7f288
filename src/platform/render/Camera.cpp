/*
 * Works out what an orthographic camera shows and converts points between world, viewport and
 * screen. Each size builds on the one before: PixelRect gives the screen, PlayRect cuts it to the
 * widest aspect, ShownHalfHeight turns the play area's shape into a half height, and WorldRect and
 * the conversions follow from that. Nothing is stored between calls, so a new setting or position
 * counts from the next call. Enabled cameras stand in a shared static list, which Main searches.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"

namespace engine {

void Camera::DeclareFields(Fields<Camera>& fields) {
  HF_FIELD(_orthographicSize).Min(kMinOrthographicSize).Max(kMaxOrthographicSize);
  HF_FIELD(_nearClipPlane);
  HF_FIELD(_farClipPlane);
  HF_FIELD(_backgroundColor);
  HF_FIELD(_narrowestWidth).Min(0);
  HF_FIELD(_widestAspect).Min(0);
}

Camera* Camera::Main() {
  for (Camera* camera : _enabledCameras)
    if (camera->GetGameObject()->CompareTag("MainCamera")) return camera;
  // OnEnable appends, so without a tagged camera this is the one that has been enabled the
  // longest.
  return _enabledCameras.empty() ? nullptr : _enabledCameras.front();
}

Camera::Camera() = default;
Camera::Camera(const Camera&) = default;
// The list holds plain pointers, so a camera must leave it before it dies, whether or not it was
// disabled first.
Camera::~Camera() { Forget(); }

void Camera::OnEnable() {
  if (std::find(_enabledCameras.begin(), _enabledCameras.end(), this) == _enabledCameras.end())
    _enabledCameras.push_back(this);
}

void Camera::OnDisable() { Forget(); }

void Camera::Forget() { std::erase(_enabledCameras, this); }

Rect Camera::PixelRect() const {
  return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Camera::PlayRect() const {
  const Rect screen = PixelRect();
  if (_widestAspect <= 0 || screen.width <= screen.height * _widestAspect) return screen;
  // On a 2400 by 1000 screen with a widest aspect of 2, the width is 2000 and the area starts at x
  // = 200.
  const float width = screen.height * _widestAspect;
  return {(screen.width - width) * 0.5f, 0, width, screen.height};
}

float Camera::Aspect() const {
  const Rect rect = PixelRect();
  return rect.height > 0 ? rect.width / rect.height : 1.0f;
}

float Camera::ShownHalfHeight() const {
  const Rect play = PlayRect();
  const float playAspect = play.height > 0 ? play.width / play.height : 1.0f;
  // Too narrow a play area would cut the garden's sides: keep its width, grow its height.
  const float halfHeightForWidth = _narrowestWidth * 0.5f / playAspect;
  // With a narrowest width of 16 and a play area of 1000 by 2000, the aspect is 0.5 and 8 / 0.5
  // gives a half height of 16, which beats a size of 5.
  return std::max(_orthographicSize, halfHeightForWidth);
}

float Camera::PixelsPerUnit() const { return PixelRect().height / (2.0f * ShownHalfHeight()); }

Rect Camera::WorldRect() const {
  const Vector3 centre = GetTransform()->Position();
  // The height comes from the play area but the width from the whole screen, so the world reaches
  // past the play area on a wide screen.
  const float halfHeight = ShownHalfHeight(), halfWidth = halfHeight * Aspect();
  return {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

Rect Camera::PlayWorldRect() const {
  const Rect play = PlayRect();
  const Vector3 bottomLeft = ScreenToWorldPoint({play.x, play.y, 0});
  const Vector3 topRight = ScreenToWorldPoint({play.XMax(), play.YMax(), 0});
  return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

Affine2D Camera::WorldToPictureMatrix() const {
  const Rect pixels = PixelRect();
  const Rect view = WorldRect();
  const float ppu = pixels.height / view.height;
  const float pictureHeight = static_cast<float>(Screen::Height());
  Affine2D m;
  m.a = ppu;
  // Negative because the picture's y runs downwards. With 1000 pixels for 10 units around y = 0,
  // the scale is 100 and ty is 500, so world y = 5 lands on row 0 and y = -5 on row 1000.
  m.d = -ppu;
  m.tx = pixels.x - view.x * ppu;
  m.ty = pictureHeight - pixels.y + view.y * ppu;
  return m;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Rect view = WorldRect();
  const float cameraZ = GetTransform()->Position().z;
  return {(world.x - view.x) / view.width, (world.y - view.y) / view.height, world.z - cameraZ};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Rect view = WorldRect();
  const float cameraZ = GetTransform()->Position().z;
  return {view.x + viewport.x * view.width, view.y + viewport.y * view.height, cameraZ + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const Rect pixels = PixelRect();
  return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  const Rect pixels = PixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
