/*
 * Holds the state of one flick, its designer settings and its events, for game code to poll or
 * subscribe to. Update drives it: it advances the state and refreshes the positions, direction and
 * distance that the accessors expose, so these are as fresh as the last Update that handled a
 * touch. The flag sets decide when a flick counts as released, where touches are accepted and
 * which events fire. The list of detected objects is filled and emptied by the local event step,
 * so it depends on those flags as well.
 */
#pragma once

#include <vector>

#include "game/base/Controller.h"
#include "platform/core/Color.h"
#include "platform/core/FrameStage.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Event.h"

namespace engine {
class Collider2D;
class GameObject;
class RectTransform;
struct Touch;
}  // namespace engine

namespace game {

// Turns the first finger on the screen into a flick: where it went down and where it is
// now (in world units on the plane in front of the camera), when the flick is released
// or cancelled, and optional designer-wired events, globally and on the objects under
// the flick's start. The actors of the garden read the state every frame.
class InputController : public engine::Cloneable<InputController, Controller<InputController>> {
 public:
  HF_DESIGNER_FIELDS(InputController);

  // The usual path is None, FlickStart, FlickHeld, then FlickRelease or FlickCancelled, and back
  // to None. A touch that ends right after its start skips FlickHeld. The two final states are
  // visible for the rest of one frame, so a reader that polls has to look every frame.
  enum class FlickInputState { None, FlickStart, FlickHeld, FlickRelease, FlickCancelled };
  HF_DESCRIBE_NESTED_ENUM(FlickInputState, None, FlickStart, FlickHeld, FlickRelease, FlickCancelled)

  enum class FlickBehaviourFlags { None = 0, FireWhenThresholdExceeded = 1, FireWhenFingerIsReleased = 2 };
  // With both flags (1 + 2 = 3) a flick is released on passing the threshold or else on lifting
  // the finger, and is never cancelled. With the threshold flag alone, lifting too early cancels
  // it.
  HF_DESCRIBE_NESTED_ENUM(FlickBehaviourFlags, None, FireWhenThresholdExceeded, FireWhenFingerIsReleased)
  HF_NESTED_FLAG_SET(FlickBehaviourFlags)
  enum class FlickConfigurationFlags {
    None = 0,
    AllowTouchInputDuringTutorial = 1,
    DrawGizmos = 2,
    IgnoreInputWhenTouchingRectTransforms = 4,
    InvokeEvents = 8,
  };
  HF_DESCRIBE_NESTED_ENUM(FlickConfigurationFlags, None, AllowTouchInputDuringTutorial, DrawGizmos,
                          IgnoreInputWhenTouchingRectTransforms, InvokeEvents)
  HF_NESTED_FLAG_SET(FlickConfigurationFlags)
  enum class EventTypesToInvokeFlags { None = 0, Global = 1, Local = 2 };
  // Global events belong to this controller, local ones to the InputEventListener of each detected
  // object. A kind fires only if it is in this set and in _eventExecutionOrder, and InvokeEvents
  // is on.
  HF_DESCRIBE_NESTED_ENUM(EventTypesToInvokeFlags, None, Global, Local)
  HF_NESTED_FLAG_SET(EventTypesToInvokeFlags)
  enum class LocalEventsToCall { None = 0, FlickStart = 1, FlickHeld = 2, FlickRelease = 4, FlickCancelled = 8 };
  // These flags switch more than the events: without FlickStart no objects are searched for, and
  // without FlickRelease or FlickCancelled that ending leaves the detected list filled.
  HF_DESCRIBE_NESTED_ENUM(LocalEventsToCall, None, FlickStart, FlickHeld, FlickRelease, FlickCancelled)
  HF_NESTED_FLAG_SET(LocalEventsToCall)

  void Update() override;

  FlickInputState FlickState() const { return _flickInputState; }
  const engine::Vector3& FlickStartPosition() const { return _flickStartPosition; }
  const engine::Vector3& FlickEndPosition() const { return _flickEndPosition; }
  // Direction and distance are refreshed by the held and end steps, not by the start, so read them
  // once the state has moved past FlickStart.
  const engine::Vector3& FlickDirection() const { return _flickDirection; }
  float FlickDistance() const { return _flickDistance; }
  // The objects under the last flick that found any; one destroyed since reads null.
  const std::vector<engine::Ref<engine::GameObject>>& DetectedGameObjectList() const { return _detectedGameObjectList; }
  // False from the start of a flick until an Update finds no finger on the screen.
  bool FlickAvailable() const { return _flickAvailable; }

  engine::Event<>& FlickStartEvent() { return _flickStartEvent; }
  engine::Event<>& FlickHeldEvent() { return _flickHeldEvent; }
  engine::Event<>& FlickEndEvent() { return _flickEndEvent; }
  engine::Event<>& FlickCancelledEvent() { return _flickCancelledEvent; }

 protected:
  void OnControllerAwake() override;
  void OnControllerDestroy() override;
  void RebindScene(const InputController& sceneCopy) override;

 private:
  // Clears a released or cancelled flick once every frame hook of the frame has run.
  class EndOfFrameClear : public engine::FrameSystem {
   public:
    void RunStage(engine::FrameStage stage) override;
  };

  bool GateOpen() const;
  bool TouchOnIgnoredRect(const engine::Vector2& screenPosition) const;
  void OnBegan(const engine::Touch& touch);
  void OnMovedOrStationary(const engine::Touch& touch);
  void OnEndedOrCancelled(const engine::Touch& touch);
  void StartFlick(const engine::Vector2& screenPosition);
  void UpdateFlick(const engine::Vector2& screenPosition);
  engine::Vector3 WorldPosition(const engine::Vector2& screenPosition) const;
  void FireEvents();
  void FireGlobalEvents();
  void FireLocalEvents();
  void FindObjectsUnderFlickStart();
  void ClearFinishedFlick();

  bool Has(FlickBehaviourFlags flag) const;
  bool Has(FlickConfigurationFlags flag) const;
  bool Has(EventTypesToInvokeFlags flag) const;
  bool Has(LocalEventsToCall flag) const;

  // Starts out false, so a finger already down when the controller begins is ignored until it is
  // lifted.
  bool _flickAvailable = false;
  FlickInputState _flickInputState = FlickInputState::None;
  engine::Vector3 _flickStartPosition;
  engine::Vector3 _flickEndPosition;
  engine::Vector3 _flickDirection;
  FlickBehaviourFlags _flickBehaviourFlags = FlickBehaviourFlags::None;
  float _flickDistanceThreshold = 1.0f;
  float _flickDistance = 0.0f;
  FlickConfigurationFlags _flickConfigurationFlags = FlickConfigurationFlags::None;
  bool _drawGizmosWhenNotSelected = false;
  engine::Color _noFlickColor{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Color _flickStartColor{0.0f, 1.0f, 0.0f, 1.0f};
  engine::Color _flickHeldColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  engine::Color _flickEndColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color _flickCancelledColor{1.0f, 0.0f, 1.0f, 1.0f};
  // Sizes are multiplied by the canvas scale before the test, and null entries are skipped.
  std::vector<engine::Ref<engine::RectTransform>> _rectTransformsToIgnore;
  EventTypesToInvokeFlags _eventTypesToInvoke = EventTypesToInvokeFlags::None;
  // With Global first, global release handlers still find the detected objects listed; the local
  // step may clear the list right after.
  std::vector<EventTypesToInvokeFlags> _eventExecutionOrder{EventTypesToInvokeFlags::Global,
                                                            EventTypesToInvokeFlags::Local};
  LocalEventsToCall _individualEventsToCall = LocalEventsToCall::None;
  float _tapCheckRadius = 1.0f;
  int _tapCheckLayerMask = 0;
  std::vector<engine::Ref<engine::GameObject>> _detectedGameObjectList;
  engine::Event<> _flickStartEvent;
  engine::Event<> _flickHeldEvent;
  engine::Event<> _flickEndEvent;
  engine::Event<> _flickCancelledEvent;

  // Raw pointers, read straight after the search that filled them; _detectedGameObjectList is the
  // lasting record.
  std::vector<engine::Collider2D*> _overlapResults;  // reused by the search
  EndOfFrameClear _endOfFrameClear;
};

}  // namespace game
