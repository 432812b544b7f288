/*
 * Turns one pointer, read from the engine each frame or injected by a caller, into press, drag,
 * release and click calls on scene objects. Both sources run through PointerDown, PointerMove and
 * PointerUp, which share one event record and the kept press and drag targets, so a move or
 * release without a press does nothing. Raycast picks the object under a point, and EventDispatch
 * climbs from it to the nearest parent with a fitting handler. Handlers may destroy objects, so
 * targets are kept as Refs and copied into the record again by RefreshTargets.
 */
#include "platform/ui/EventSystem.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogStream.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiModule.h"

namespace engine {

EventSystem* EventSystem::Current() {
  UiModule* ui = UiModule::Find();
  return ui ? &ui->Events() : nullptr;
}

// ---- the engine's pointer -------------------------------------------------------

void EventSystem::Process() {
  // The wheel needs no finger down, so it is served before the return for a missing pointer.
  ScrollUnderPointer();
  const std::optional<Touch> pointer = Input::Pointer();
  if (!pointer) {
    // The pointer vanished without an Ended phase: the press is cancelled where it last was, so no
    // click follows. The separate _realPointerDown flag keeps an injected press alive through
    // frames that have no engine pointer.
    if (_realPointerDown) PointerUp(_data.position, true);
    _realPointerDown = false;
    return;
  }
  const Vector2 position = pointer->position;
  switch (pointer->phase) {
    case TouchPhase::Began:
      // A second Began without an end first cancels the old press, so its target still gets
      // OnPointerUp.
      if (_realPointerDown) PointerUp(_data.position, true);
      PointerDown(position);
      _realPointerDown = true;
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      // A pointer first seen already moving or resting counts as a press from here.
      if (!_realPointerDown) {
        PointerDown(position);
        _realPointerDown = true;
      } else {
        PointerMove(position);
      }
      break;
    case TouchPhase::Ended:
      if (_realPointerDown) {
        // The move comes first so that the last stretch of travel can still start or continue a
        // drag before the release.
        PointerMove(position);
        PointerUp(position, false);
      }
      _realPointerDown = false;
      break;
    case TouchPhase::Canceled:
      if (_realPointerDown) PointerUp(position, true);
      _realPointerDown = false;
      break;
  }
}

// ---- injected pointers ------------------------------------------------------------

void EventSystem::ScrollUnderPointer() {
  const Vector2 steps = Input::MouseScrollDelta();
  if (steps == Vector2::Zero()) return;
  // The list under the pointer takes the wheel: the nearest scroll view at or above what
  // a tap there would reach.
  GameObject* hit = Raycast(Input::MouseScrollPosition());
  // A disabled ScrollRect is passed over and the climb goes on, so an outer one can still take the
  // wheel.
  for (Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->Parent())
    if (auto* scroll = t->GetGameObject()->GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled()) {
      scroll->OnScroll(steps);
      return;
    }
}

void EventSystem::InjectPointer(PointerPhase phase, const Vector2& screenPosition) {
  // Injection can come at any moment, so the canvases are brought up to date before anything is
  // hit-tested.
  Canvas::ForceUpdateCanvases();
  switch (phase) {
    case PointerPhase::Down:
      if (_pointerDown) PointerUp(_data.position, true);
      PointerDown(screenPosition);
      break;
    case PointerPhase::Move:
      PointerMove(screenPosition);
      break;
    case PointerPhase::Up:
      // A caller may send Down and Up at distant points with no Move between. Down at (100, 100)
      // and Up at (100, 150) travels 50 pixels, which begins a drag at the default threshold of
      // 10.
      PointerMove(screenPosition);
      PointerUp(screenPosition, false);
      break;
    case PointerPhase::Cancel:
      PointerUp(screenPosition, true);
      break;
  }
}

void EventSystem::ClickAt(const Vector2& screenPosition) {
  InjectPointer(PointerPhase::Down, screenPosition);
  InjectPointer(PointerPhase::Up, screenPosition);
}

namespace {

// Whether a rectangle shows on the screen: its centre is inside the screen area of its
// canvas and the rectangle is not scaled to nothing. A screen parked below the canvas
// or shrunk away is not visible.
bool IsOnScreen(const RectTransform& rect) {
  const Canvas* canvas = rect.RootCanvas();
  if (!canvas) return false;
  const Vector2 centre = rect.ScreenCenter();
  return canvas->ScreenArea().Contains(centre) && rect.ContainsScreenPoint(centre);
}

// The widget a tap works (a button, toggle, dropdown, input field) on an object of that
// name that a finger could reach now: interactable, active and on the screen. Among
// several of that name, the one whose centre a tap reaches comes first.
Selectable* FindVisibleWidget(std::string_view objectName, const EventSystem& events) {
  SceneManager& scenes = Engine::Current().Scenes();
  Selectable* onScreen = nullptr;
  for (Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
    for (const auto& go : scene->Objects()) {
      if (go->Name() != objectName || !go->ActiveInHierarchy() || go->IsDestroyPending()) continue;
      Selectable* widget = go->GetComponent<Selectable>();
      const auto* rect = dynamic_cast<const RectTransform*>(go->GetTransform());
      if (!widget || !widget->IsInteractable() || !rect || !IsOnScreen(*rect)) continue;
      const GameObject* hit = events.Raycast(rect->ScreenCenter());
      // A hit on a child, such as a button's label, counts as reaching the widget.
      if (hit && hit->GetTransform()->IsChildOf(go->GetTransform())) return widget;
      // The first covered candidate is kept as a fallback, which lets ClickObject tell a covered
      // widget from a missing one.
      if (!onScreen) onScreen = widget;
    }
  return onScreen;
}

}  // namespace

bool EventSystem::ClickObject(std::string_view objectName) {
  Canvas::ForceUpdateCanvases();
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string at -O3.
  std::string quotedName(1, '"');
  quotedName.append(objectName).push_back('"');
  Selectable* widget = FindVisibleWidget(objectName, *this);
  if (!widget) {
    LogStream::Emit(LogType::Error, "Click " + quotedName +
                                        ": no interactable widget of that name is visible on the screen, so "
                                        "nothing was tapped");
    return false;
  }
  const Vector2 centre = widget->GetRectTransform()->ScreenCenter();
  GameObject* hit = Raycast(centre);
  // Tested again because FindVisibleWidget may return a covered widget, and settled before the tap
  // because a click handler may destroy the widget.
  const bool reachesWidget = hit && hit->GetTransform()->IsChildOf(widget->GetTransform());
  if (!reachesWidget) {
    std::string message = quotedName;
    message.append(" is covered; the tap at its centre hits ");
    if (hit)
      message.append(1, '"').append(hit->Name()).append(1, '"');
    else
      message.append("nothing");
    LogStream::Emit(LogType::Warning, message);
  }
  // A finger on the widget's centre: what covers it gets the tap.
  ClickAt(centre);
  return reachesWidget;
}

// ---- selection --------------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  GameObject* previous = _selected.Get();
  if (previous == selected) return;
  // Replaced before OnDeselect runs, so a handler that asks for the selection already sees the new
  // one.
  _selected = Ref<GameObject>(selected);
  EventDispatch::Execute<DeselectHandler>(previous, [](DeselectHandler& h) { h.OnDeselect(); });
}

void EventSystem::Forget(GameObject* object) {
  // No OnDeselect is sent here, unlike in SetSelectedGameObject.
  if (_selected.Get() == object) _selected.Reset();
}

// ---- the pointer's life -----------------------------------------------------------

void EventSystem::RefreshTargets() {
  _data.pointerPress = _press.Get();
  _data.pointerDrag = _drag.Get();
  _data.pointerPressRaycast = _pressRaycast.Get();
  _data.pointerCurrentRaycast = _currentRaycast.Get();
}

void EventSystem::PointerDown(const Vector2& position) {
  _pointerDown = true;
  _data = PointerEventData{};
  _data.position = position;
  _data.pressPosition = position;
  GameObject* hit = Raycast(position);
  // The press raycast stays fixed until the next press, while the current one follows the pointer.
  _pressRaycast = Ref<GameObject>(hit);
  _currentRaycast = Ref<GameObject>(hit);

  GameObject* selected = _selected.Get();
  // Pressing a child of the selected object keeps the selection; pressing elsewhere, or on
  // nothing, clears it.
  if (selected && (!hit || !hit->GetTransform()->IsChildOf(selected->GetTransform()))) SetSelectedGameObject(nullptr);

  // The drag target is sought apart from the press target: for a button inside a scroll view, the
  // button takes the press and the scroll view the drag.
  _drag = Ref<GameObject>(EventDispatch::FindHandler<DragHandler>(hit));
  _press.Reset();
  RefreshTargets();
  EventDispatch::Execute<InitializePotentialDragHandler>(
      _drag.Get(), [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });

  GameObject* press = EventDispatch::FindHandler<PointerDownHandler>(hit);
  RefreshTargets();
  // _press is still empty at this point, so the handler's record is given the target by hand.
  _data.pointerPress = press;
  EventDispatch::Execute<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(_data); });
  // An object that handles only clicks gets no OnPointerDown but is still remembered, or PointerUp
  // could not click it.
  if (!press) press = EventDispatch::FindHandler<PointerClickHandler>(hit);
  _press = Ref<GameObject>(press);
  _data.eligibleForClick = true;
  RefreshTargets();
}

void EventSystem::PointerMove(const Vector2& position) {
  if (!_pointerDown) return;
  _data.delta = position - _data.position;
  // A resting finger sends nothing, and the move made by a release at an unchanged position has no
  // effect.
  if (_data.delta == Vector2::Zero()) return;
  _data.position = position;
  _currentRaycast = Ref<GameObject>(Raycast(position));
  RefreshTargets();

  GameObject* drag = _drag.Get();
  // Distance is measured from the press point, so slow movement adds up over frames. Squares are
  // compared: with a threshold of 10, an offset of (6, 8) gives 100 and starts the drag, while (6,
  // 7) gives 85 and does not.
  if (drag && !_data.dragging && (position - _data.pressPosition).SqrMagnitude() >= _dragThreshold * _dragThreshold) {
    _data.dragging = true;
    EventDispatch::Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(_data); });
    // A drag taken by another object (a scroll view under a button) ends the press.
    if (GameObject* press = _press.Get(); press && press != drag) {
      EventDispatch::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(_data); });
      // Cleared so that the later release sends this object neither a second OnPointerUp nor a
      // click.
      _press.Reset();
      _data.eligibleForClick = false;
    }
    RefreshTargets();
  }
  // The move that begins a drag also sends its first OnDrag. The target is read again because
  // OnBeginDrag may have destroyed it.
  if (_data.dragging && _drag.Get())
    EventDispatch::Execute<DragHandler>(_drag.Get(), [&](DragHandler& h) { h.OnDrag(_data); });
}

void EventSystem::PointerUp(const Vector2& position, bool cancelled) {
  if (!_pointerDown) return;
  _data.position = position;
  _currentRaycast = Ref<GameObject>(Raycast(position));
  RefreshTargets();
  if (GameObject* press = _press.Get()) {
    EventDispatch::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(_data); });
    // A click needs the release to land on the pressed object: sliding off and letting go gives
    // OnPointerUp alone, while sliding back first still clicks.
    GameObject* clickTarget = EventDispatch::FindHandler<PointerClickHandler>(_currentRaycast.Get());
    if (!cancelled && _data.eligibleForClick && clickTarget == press)
      EventDispatch::Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(_data); });
  }
  // A cancelled drag gets OnEndDrag too, so what OnBeginDrag started can be finished.
  if (_data.dragging && _drag.Get())
    EventDispatch::Execute<EndDragHandler>(_drag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(_data); });
  // The press state is cleared last, so the handlers above still see the drag as running.
  _pointerDown = false;
  _data.dragging = false;
  _press.Reset();
  _drag.Reset();
  RefreshTargets();
}

// ---- raycasts ---------------------------------------------------------------------

GameObject* EventSystem::Raycast(const Vector2& screenPosition) const {
  UiModule* ui = UiModule::Find();
  if (!ui) return nullptr;
  GameObject* hit = nullptr;
  // Canvases come in drawing order, so the last hit is the one on top.
  for (Canvas* canvas : ui->CanvasesInDrawOrder()) {
    if (!canvas->BlocksRaycasts()) continue;
    if (canvas->IsScreenSpace() && !canvas->ScreenArea().Contains(screenPosition)) continue;
    const Transform* root = canvas->GetTransform();
    // Starts from the canvas's parent because RaycastNode multiplies in each node's own matrix;
    // the canvas's world matrix would apply its own part twice.
    const Affine2D parentToWorld = root->Parent() ? root->Parent()->LocalToWorld() : Affine2D{};
    RaycastNode(*root, parentToWorld, canvas->ScreenToWorldPoint(screenPosition), *canvas, hit);
  }
  return hit;
}

// Visits a node before its children and lets each later match overwrite hit, so the result is the
// last one in drawing order. The parent's matrix is handed down, which saves each node climbing to
// the root.
void EventSystem::RaycastNode(const Transform& node, const Affine2D& parentToWorld, const Vector3& worldPoint,
                              const Canvas& canvas, GameObject*& hit) const {
  GameObject* object = node.GetGameObject();
  if (!object->ActiveInHierarchy() || object->IsDestroyPending()) return;
  const Affine2D toWorld = parentToWorld * node.LocalMatrix();
  // A near-zero determinant means the matrix cannot be inverted for the test below. The children
  // are skipped too, since they inherit the collapse.
  if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) return;  // scaled to nothing
  bool inside = false;
  if (const auto* rect = dynamic_cast<const RectTransform*>(&node))
    inside = rect->GetRect().Contains(Vector2(toWorld.Inverse().MultiplyPoint(worldPoint)));
  // Only an enabled mask cuts off its children here; otherwise they are still tested, as they may
  // stick out of their parent's rectangle.
  if (!inside)
    if (const auto* mask = object->GetComponent<RectMask2D>(); mask && mask->Enabled()) return;
  if (inside)
    for (const auto& component : object->Components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic && graphic->RaycastTarget() && graphic->IsActiveAndEnabled()) {
        hit = object;
        break;
      }
    }
  for (const Transform* child : node.Children()) RaycastNode(*child, toWorld, worldPoint, canvas, hit);
}

}  // namespace engine
