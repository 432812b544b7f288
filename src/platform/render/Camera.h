#pragma once

#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"
#include "platform/render/Screen.h"
#include "platform/scene/Fields.h"

namespace engine {

// An orthographic camera looking along +z from its object's position (its rotation is
// not used: the garden never tilts). It shows OrthographicSize world units above and
// below its centre. To keep the world's proportions whatever the window's shape, it
// draws into the largest centred rectangle of its aspect (by default the shape of the
// screen the game is laid out for, Screen::LayoutAspect) and leaves bars around it; with
// an aspect of 0 it fills the whole screen instead.
//
// Coordinate spaces:
//   screen    pixels from the bottom-left corner of the screen, y upwards (Screen)
//   viewport  0..1 across the camera's rectangle, (0, 0) at its bottom left
//   world     world units; a z given with a screen or viewport point is the depth in
//             front of the camera, so depth = -camera z lands on the plane z = 0
class Camera : public Cloneable<Camera, Behaviour> {
 public:
  HF_DESIGNER_FIELDS(Camera);

  // The enabled camera tagged "MainCamera" in the loaded scenes, else the first enabled
  // camera, else null.
  static Camera* Main();

  Camera();
  Camera(const Camera& other);
  ~Camera() override;

  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size > 0.0001f ? size : 0.0001f; }
  float NearClipPlane() const { return _nearClipPlane; }
  void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
  float FarClipPlane() const { return _farClipPlane; }
  void SetFarClipPlane(float distance) { _farClipPlane = distance; }
  const Color& BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
  float FixedAspect() const { return _fixedAspect; }
  void SetFixedAspect(float widthOverHeight) { _fixedAspect = widthOverHeight > 0 ? widthOverHeight : 0; }

  // The rectangle the camera draws into, in screen pixels.
  Rect PixelRect() const;
  // Width over height of what the camera shows.
  float Aspect() const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;
  // The world rectangle the camera shows (at any depth).
  Rect WorldRect() const;

  // Maps world x, y to pixels of the drawn picture (origin top-left, y downwards), for
  // the renderer and everything it draws.
  Affine2D WorldToPictureMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Forget();

  float _orthographicSize = 5.0f;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000.0f;
  Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  float _fixedAspect = Screen::LayoutAspect();

  static inline std::vector<Camera*> _enabledCameras;
};

}  // namespace engine
