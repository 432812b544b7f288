#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class Canvas;
class GameObject;
class Transform;

// Sends the interface's pointer to the widgets. Every frame, after the input module has
// read the platform, it takes the engine's pointer (Input::Pointer) and raycasts it
// against the canvases: the top-most enabled graphic marked as a raycast target under
// the finger is hit, and the pointer events go to the first handler from that object up:
//
//   finger down   InitializePotentialDrag (drag target), PointerDown (press target)
//   finger moves  BeginDrag once it has moved DragThreshold() pixels, then Drag
//   finger up     PointerUp, PointerClick (same object, no drag away), EndDrag
//
// Tests and scripts drive it directly with InjectPointer, or press a named button with
// ClickObject, which taps the button's centre as a finger would.
class EventSystem {
 public:
  enum class PointerPhase { Down, Move, Up, Cancel };

  // The event system of the running engine's interface, or null.
  static EventSystem* Current();

  // Reads the engine's pointer for this frame (the interface module calls it).
  void Process();
  // A pointer event now, at screen pixels from the bottom-left corner.
  void InjectPointer(PointerPhase phase, const Vector2& screenPosition);
  // A tap (down and up) at a screen point.
  void ClickAt(const Vector2& screenPosition);
  // Taps the centre of the object of that name that has an interactable widget a tap
  // works (button, toggle, dropdown, input field) and is visible on the screen: not
  // parked off the screen, not scaled to nothing. With none visible, nothing is tapped
  // and an error names the object. False, with a warning, when another object covers it
  // (the tap is then made anyway, as a finger's would be).
  bool ClickObject(std::string_view objectName);

  // The top-most raycast target under a screen point, or null.
  GameObject* Raycast(const Vector2& screenPosition) const;
  // Whether the pointer is on the interface (its press went to a raycast target).
  bool IsPointerOverGameObject() const { return _pointerDown && _data.pointerPressRaycast != nullptr; }
  bool IsPointerDown() const { return _pointerDown; }
  const PointerEventData& CurrentPointer() const { return _data; }

  // The object being edited (an input field); pressing elsewhere deselects it.
  GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
  void SetSelectedGameObject(GameObject* selected);

  // Pixels a finger must travel before a press becomes a drag.
  float DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

  // Drops references to an object that is going away.
  void Forget(GameObject* object);

 private:
  void ScrollUnderPointer();
  void PointerDown(const Vector2& position);
  void PointerMove(const Vector2& position);
  void PointerUp(const Vector2& position, bool cancelled);
  void RaycastNode(const Transform& node, const Affine2D& parentToWorld, const Vector3& worldPoint,
                   const Canvas& canvas, GameObject*& hit) const;

  // Fills the event data's object pointers from the kept references (an object may have
  // been destroyed since the last pointer event).
  void RefreshTargets();

  PointerEventData _data;
  Ref<GameObject> _press;
  Ref<GameObject> _drag;
  Ref<GameObject> _pressRaycast;
  Ref<GameObject> _currentRaycast;
  bool _pointerDown = false;
  bool _realPointerDown = false;
  Ref<GameObject> _selected;
  float _dragThreshold = 10.0f;
};

}  // namespace engine
