#pragma once

#include <algorithm>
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
// not used: the garden never tilts). It always fills the whole screen, whatever its
// shape: it shows OrthographicSize world units above and below its centre and as much
// sideways as the screen's shape gives. Two designer limits keep a garden playable on
// every shape:
//   NarrowestWidth  on a screen so tall that fewer world units than this would show
//                   across, the camera keeps this width and shows more above and below;
//   WidestAspect    the play area (PlayRect: where the interface sits and the game is
//                   played) is never wider than this over its height; on a wider screen
//                   it is the centred part of that shape, and the world goes on being
//                   drawn to the screen's edges around it.
// Either at 0 sets no limit.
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

  // Half the height shown, in world units, within what a designer could mean: from a
  // close-up of a few pixels' worth of art to a view a hundred gardens tall.
  static constexpr double kMinOrthographicSize = 0.05;
  static constexpr double kMaxOrthographicSize = 500.0;
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) {
    constexpr auto kMin = static_cast<float>(kMinOrthographicSize), kMax = static_cast<float>(kMaxOrthographicSize);
    _orthographicSize = size >= kMin ? std::min(size, kMax) : kMin;
  }
  float NearClipPlane() const { return _nearClipPlane; }
  void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
  float FarClipPlane() const { return _farClipPlane; }
  void SetFarClipPlane(float distance) { _farClipPlane = distance; }
  const Color& BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
  float NarrowestWidth() const { return _narrowestWidth; }
  void SetNarrowestWidth(float worldUnits) { _narrowestWidth = worldUnits > 0 ? worldUnits : 0; }
  float WidestAspect() const { return _widestAspect; }
  void SetWidestAspect(float widthOverHeight) { _widestAspect = widthOverHeight > 0 ? widthOverHeight : 0; }

  // The rectangle the camera draws into, in screen pixels: the whole screen.
  Rect PixelRect() const;
  // The play area in screen pixels: the screen, or its centred part of WidestAspect.
  Rect PlayRect() const;
  // Width over height of what the camera shows.
  float Aspect() const;
  // World units shown above and below the centre: OrthographicSize, or more on a
  // screen narrower than NarrowestWidth.
  float ShownHalfHeight() const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;
  // The world rectangle the camera shows (at any depth).
  Rect WorldRect() const;
  // The world rectangle of the play area.
  Rect PlayWorldRect() const;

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
  float _narrowestWidth = 0.0f;
  float _widestAspect = 0.0f;

  static inline std::vector<Camera*> _enabledCameras;
};

}  // namespace engine
