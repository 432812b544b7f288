#pragma once

#include <cstdint>

#include "platform/core/Affine2D.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace engine {

class CanvasScaler;
class RectTransform;

// The root of an interface: its object's rectangle and everything under it are drawn
// after the world, in hierarchy order (parents before children, siblings in order).
// Canvases are drawn by sorting order, then in the order they were made.
//
// A screen-space canvas covers the screen (with a camera: the camera's play area) and
// measures its children in canvas units; ScaleFactor() pixels make one unit. Its world
// space is screen pixels from the bottom-left corner, so a child's world position is
// where it is on the screen. A world-space canvas is placed in the garden like any
// object (its rectangle in world units) and drawn through the camera.
// A canvas under another canvas is part of its parent's drawing.
class Canvas : public Cloneable<Canvas, Behaviour> {
 public:
  HF_DESIGNER_FIELDS(Canvas);

  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
  HF_DESCRIBE_NESTED_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

  Canvas();
  Canvas(const Canvas& other);
  ~Canvas() override;

  RenderMode GetRenderMode() const { return _renderMode; }
  // A canvas the engine had fitted to the screen, turned to world space, starts again
  // from the origin at scale 1.
  void SetRenderMode(RenderMode mode);
  Camera* WorldCamera() const { return _worldCamera.Get(); }
  void SetWorldCamera(Camera* camera) { _worldCamera = Ref<Camera>(camera); }
  float ScaleFactor() const { return _scaleFactor; }
  // Labels are measured at the canvas's scale: a new factor changes their layouts.
  void SetScaleFactor(float factor);
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  // Whether the canvas answers pointer raycasts (its graphics can be pressed).
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  std::uint64_t CreationIndex() const { return _creationIndex; }

  bool IsRootCanvas() const;
  bool IsScreenSpace() const { return _renderMode != RenderMode::WorldSpace; }
  RectTransform* GetRectTransform() const;

  // The screen area a screen-space canvas covers, in pixels (bottom-left origin).
  Rect ScreenArea() const;
  // Fits a screen-space root canvas's rectangle to its screen area and scale factor
  // (the canvas scaler, when there is one, sets the factor first).
  void FitToScreen();

  // World space of this canvas <-> screen pixels (bottom-left origin).
  Vector2 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector2& screen) const;
  // World space of this canvas -> pixels of the drawn picture (top-left origin).
  Affine2D WorldToPictureMatrix() const;

  // Brings every canvas's size, scale and layout groups up to date now (the engine
  // does it before it handles pointers and before it draws).
  static void ForceUpdateCanvases();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Camera* CameraForScreen() const;
  const CanvasScaler* Scaler() const;

  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> _worldCamera;
  float _scaleFactor = 1.0f;
  int _sortingOrder = 0;
  bool _blocksRaycasts = true;
  bool _fittedToScreen = false;
  std::uint64_t _creationIndex;
  static inline std::uint64_t _nextCreationIndex = 0;
  // Looked up once and then only after the hierarchy changed (Transform's stamps): the
  // engine asks for them several times a frame.
  mutable Ref<RectTransform> _rect;
  mutable bool _rectLooked = false;
  mutable bool _isRoot = true;
  mutable std::uint64_t _rootCheckedAt = 0;
  mutable Ref<CanvasScaler> _scaler;
  mutable std::uint64_t _scalerFoundAt = 0;
};

}  // namespace engine
