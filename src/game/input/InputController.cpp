/*
 * Runs a small state machine over touch 0 and reports its steps through events and readable state.
 * Each Update first checks the gate and the ignored rectangles, then routes the touch by phase. A
 * step sets _flickInputState and the positions before it calls FireEvents, because the event code
 * picks what to fire from that state. _flickAvailable allows one flick per touch: starting a flick
 * clears it, and a frame without touches sets it again. A released or cancelled state lasts until
 * the frame system registered on awake resets it at the end of the frame.
 */
#include "game/input/InputController.h"

#include <cmath>

#include "game/input/FlickGame.h"
#include "game/input/FlickScreens.h"
#include "game/input/InputEventListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
using State = InputController::FlickInputState;

template <class Flags>
bool HasFlag(Flags set, Flags flag) {
  // True when the two values share at least one bit, so None never matches. A set of 9 (1 + 8)
  // holds 8, since 9 & 8 = 8, but not 2, since 9 & 2 = 0.
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}
}  // namespace

// The enum type of the argument selects which of the four flag fields is tested.
bool InputController::Has(FlickBehaviourFlags flag) const { return HasFlag(_flickBehaviourFlags, flag); }
bool InputController::Has(FlickConfigurationFlags flag) const { return HasFlag(_flickConfigurationFlags, flag); }
bool InputController::Has(EventTypesToInvokeFlags flag) const { return HasFlag(_eventTypesToInvoke, flag); }
bool InputController::Has(LocalEventsToCall flag) const { return HasFlag(_individualEventsToCall, flag); }

void InputController::DeclareFields(engine::Fields<InputController>& fields) {
  HF_FIELD(_flickBehaviourFlags);
  HF_FIELD(_flickDistanceThreshold).Min(0);
  HF_FIELD(_flickConfigurationFlags);
  HF_FIELD(_drawGizmosWhenNotSelected);
  HF_FIELD(_noFlickColor);
  HF_FIELD(_flickStartColor);
  HF_FIELD(_flickHeldColor);
  HF_FIELD(_flickEndColor);
  HF_FIELD(_flickCancelledColor);
  HF_FIELD(_rectTransformsToIgnore);
  HF_FIELD(_eventTypesToInvoke);
  HF_FIELD(_eventExecutionOrder);
  HF_FIELD(_individualEventsToCall);
  HF_FIELD(_tapCheckRadius).Min(0);
  HF_FIELD(_tapCheckLayerMask).LayerMask();
}

void InputController::OnControllerAwake() {
  _detectedGameObjectList.reserve(32);
  _overlapResults.reserve(32);
  // The engine is given the address of a member, so OnControllerDestroy has to take it out again
  // before this controller goes away.
  engine::Engine::Current().AddSystem(engine::FrameStage::Destroy, &_endOfFrameClear);
}

void InputController::RebindScene(const InputController& sceneCopy) {
  // The new scene's settings, and its rectangles to ignore; a flick under way is over.
  engine::CopyDesignerFields(*this, sceneCopy);
  // _flickAvailable is left as it was, so a finger that already used up its flick in the old scene
  // cannot start another until it is lifted.
  _detectedGameObjectList.clear();
  _flickInputState = State::None;
}

void InputController::OnControllerDestroy() { engine::Engine::Current().RemoveSystem(&_endOfFrameClear); }

void InputController::EndOfFrameClear::RunStage(engine::FrameStage stage) {
  if (stage != engine::FrameStage::Destroy) return;
  if (InputController* input = InputController::Instance()) input->ClearFinishedFlick();
}

// Start and held states are kept, since they carry the flick into the next frame. This does not
// depend on the gate, so a finished flick is reset even when Update returns early.
void InputController::ClearFinishedFlick() {
  if (_flickInputState == State::FlickRelease || _flickInputState == State::FlickCancelled)
    _flickInputState = State::None;
}

// ---- input step ------------------------------------------------------------

bool InputController::GateOpen() const {
  // A provider that is absent counts as a no: without a game the tutorial rule decides, and
  // without screens as well the gate stays shut.
  if (const FlickGame* game = FlickGame::Current())
    if (game->TakesFlicks()) return true;
  const FlickScreens* screens = FlickScreens::Current();
  return screens && screens->TutorialScreenInFront() && Has(FlickConfigurationFlags::AllowTouchInputDuringTutorial);
}

void InputController::Update() {
  // A closed gate freezes the flick: neither the state nor _flickAvailable changes, and a finger
  // lifted meanwhile is noticed at the first open frame without touches.
  if (!GateOpen()) return;
  if (engine::Input::TouchCount() == 0) {
    _flickInputState = State::None;
    _flickAvailable = true;
    return;
  }
  const engine::Touch touch = engine::Input::GetTouch(0);
  // A flick dragged onto an ignored rectangle pauses in the same way. If the finger lifts there,
  // the next open frame without touches sets None, and no release or cancel event fires.
  if (Has(FlickConfigurationFlags::IgnoreInputWhenTouchingRectTransforms) && TouchOnIgnoredRect(touch.position)) return;
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      OnBegan(touch);
      break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      OnMovedOrStationary(touch);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      OnEndedOrCancelled(touch);
      break;
  }
}

void InputController::OnBegan(const engine::Touch& touch) {
  if (!_flickAvailable) return;
  if (_flickInputState != State::None) {
    FireEvents();
    return;
  }
  StartFlick(touch.position);
}

void InputController::OnMovedOrStationary(const engine::Touch& touch) {
  if (_flickInputState == State::None) {
    // Catches a touch whose Began step was not handled, for example one that went down on an
    // ignored rectangle and then slid off it.
    if (_flickAvailable) StartFlick(touch.position);
    return;
  }
  _flickInputState = State::FlickHeld;
  UpdateFlick(touch.position);
  // The comparison is strict: with a threshold of 1, a distance of 1 stays held and 1.5 releases
  // while the finger is still down. It comes before FireEvents, so that frame fires the release
  // event instead of the held one.
  if (Has(FlickBehaviourFlags::FireWhenThresholdExceeded) && _flickDistance > _flickDistanceThreshold)
    _flickInputState = State::FlickRelease;
  FireEvents();
}

void InputController::OnEndedOrCancelled(const engine::Touch& touch) {
  if (_flickInputState == State::None) return;
  UpdateFlick(touch.position);
  // The threshold decides first and the finger flag below has the last word. With both flags set,
  // a flick of 0.4 against a threshold of 1 becomes cancelled here and then released.
  if (Has(FlickBehaviourFlags::FireWhenThresholdExceeded))
    _flickInputState = _flickDistance > _flickDistanceThreshold ? State::FlickRelease : State::FlickCancelled;
  if (Has(FlickBehaviourFlags::FireWhenFingerIsReleased)) _flickInputState = State::FlickRelease;
  FireEvents();
}

void InputController::StartFlick(const engine::Vector2& screenPosition) {
  _flickAvailable = false;
  _flickInputState = State::FlickStart;
  _flickStartPosition = WorldPosition(screenPosition);
  // The end starts out equal to the start, so a reader never sees the previous flick's end paired
  // with the new start.
  _flickEndPosition = _flickStartPosition;
  FireEvents();
}

void InputController::UpdateFlick(const engine::Vector2& screenPosition) {
  _flickEndPosition = WorldPosition(screenPosition);
  // Points from start to end and is not normalised. The distance uses x and y alone: from (1, 1)
  // to (4, 5) the direction is (3, 4) and the distance is 5.
  _flickDirection = _flickEndPosition - _flickStartPosition;
  const float dx = _flickStartPosition.x - _flickEndPosition.x;
  const float dy = _flickStartPosition.y - _flickEndPosition.y;
  _flickDistance = std::sqrt(dx * dx + dy * dy);
}

engine::Vector3 InputController::WorldPosition(const engine::Vector2& screenPosition) const {
  const engine::Camera* camera = engine::Camera::Main();
  // Without a main camera the positions stay in screen pixels, and the threshold is then compared
  // with pixels too.
  if (!camera) return {screenPosition.x, screenPosition.y, 0.0f};
  // The world plane in front of the camera: as deep as the camera stands behind z = 0.
  const float depth = -camera->GetTransform()->Position().z;
  // A camera at z = -10 gives a depth of 10.
  return camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, depth});
}

bool InputController::TouchOnIgnoredRect(const engine::Vector2& screenPosition) const {
  const FlickScreens* screens = FlickScreens::Current();
  const engine::Canvas* canvas = screens ? screens->ScreenCanvas() : nullptr;
  // Without a canvas the scale is 0 and both half sizes are 0. The strict lower bound on y then
  // rejects every point, so no rectangle is ignored.
  const float scale = canvas ? canvas->ScaleFactor() : 0.0f;
  for (const engine::Ref<engine::RectTransform>& rect : _rectTransformsToIgnore) {
    if (!rect) continue;
    const engine::Vector3 centre = rect->Position();
    const engine::Vector2 size = rect->Size();
    // The rectangle's position is taken as its centre. A size of 200 x 100 at scale 0.5 gives half
    // sizes 50 and 25, so around (300, 400) x runs from 250 to 350 and y from just above 375 to
    // 425.
    const float halfWidth = size.x * scale * 0.5f;
    const float halfHeight = size.y * scale * 0.5f;
    const bool insideX = centre.x - halfWidth <= screenPosition.x && screenPosition.x <= centre.x + halfWidth;
    const bool insideY = centre.y - halfHeight < screenPosition.y && screenPosition.y <= centre.y + halfHeight;
    if (insideX && insideY) return true;
  }
  return false;
}

// ---- events ----------------------------------------------------------------

void InputController::FireEvents() {
  if (!Has(FlickConfigurationFlags::InvokeEvents)) return;
  for (size_t i = 0; i < _eventExecutionOrder.size(); ++i) {
    const EventTypesToInvokeFlags entry = _eventExecutionOrder[i];
    // Entries are compared whole, not bit by bit: a combined value of 3 matches neither branch, a
    // kind listed twice fires twice, and a kind left out stays silent.
    if (entry == EventTypesToInvokeFlags::Local)
      FireLocalEvents();
    else if (entry == EventTypesToInvokeFlags::Global)
      FireGlobalEvents();
  }
}

void InputController::FireGlobalEvents() {
  if (!Has(EventTypesToInvokeFlags::Global)) return;
  switch (_flickInputState) {
    case State::FlickStart:
      _flickStartEvent.Invoke();
      break;
    case State::FlickHeld:
      _flickHeldEvent.Invoke();
      break;
    case State::FlickRelease:
      _flickEndEvent.Invoke();
      break;
    case State::FlickCancelled:
      _flickCancelledEvent.Invoke();
      break;
    case State::None:
      break;
  }
}

void InputController::FireLocalEvents() {
  if (!Has(EventTypesToInvokeFlags::Local)) return;
  auto forEachListener = [this](engine::Event<>& (InputEventListener::*event)()) {
    for (size_t i = 0; i < _detectedGameObjectList.size(); ++i) {
      engine::GameObject* listed = _detectedGameObjectList[i].Get();
      if (!listed) continue;  // destroyed since the flick found it
      if (auto* listener = listed->GetComponent<InputEventListener>()) (listener->*event)().Invoke();
    }
  };
  switch (_flickInputState) {
    case State::FlickStart:
      // The search fires the start events itself as it lists the objects, so this case does not
      // use forEachListener.
      if (Has(LocalEventsToCall::FlickStart)) FindObjectsUnderFlickStart();
      break;
    case State::FlickHeld:
      if (Has(LocalEventsToCall::FlickHeld)) forEachListener(&InputEventListener::OnFlickHeldEvent);
      break;
    case State::FlickRelease:
      if (Has(LocalEventsToCall::FlickRelease)) {
        forEachListener(&InputEventListener::OnFlickEndEvent);
        // Cleared after the listeners have run, and only under this flag; without it the list
        // stays until a later search finds something.
        _detectedGameObjectList.clear();
      }
      break;
    case State::FlickCancelled:
      if (Has(LocalEventsToCall::FlickCancelled)) {
        forEachListener(&InputEventListener::OnFlickCancelledEvent);
        _detectedGameObjectList.clear();
      }
      break;
    case State::None:
      break;
  }
}

void InputController::FindObjectsUnderFlickStart() {
  std::vector<engine::Collider2D*>& hits = _overlapResults;
  engine::Physics2D::OverlapCircleNonAlloc({_flickStartPosition.x, _flickStartPosition.y}, _tapCheckRadius, hits,
                                           _tapCheckLayerMask);
  // Nothing under the finger: the objects of the last flick stay listed.
  if (hits.empty()) return;
  _detectedGameObjectList.clear();
  for (size_t i = 0; i < hits.size(); ++i) {
    engine::GameObject* found = hits[i]->GetGameObject();
    // Objects without a listener are listed too, for readers of the list. Entries follow
    // colliders, so an object hit through two colliders is listed twice and hears each event
    // twice.
    _detectedGameObjectList.emplace_back(found);
    if (auto* listener = found->GetComponent<InputEventListener>()) listener->OnFlickStartEvent().Invoke();
  }
}

}  // namespace game
