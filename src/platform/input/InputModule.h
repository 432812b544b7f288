#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/FrameStage.h"
#include "platform/input/KeyCode.h"
#include "platform/input/RawInputEvent.h"
#include "platform/input/Touch.h"

namespace engine {

class Engine;
class InputObserver;

// Turns the queue of raw platform events into the touches and keys of one frame, at
// the start of every frame (FrameStage::Input). Backends push events at any time
// between frames; readers use the Input facade.
//
// Every phase that lasts one frame is seen for one whole frame: a finger that goes
// down and up between two frames is reported Began in one frame and Ended in the next,
// and the events behind such a conflict wait for the following frame, in order.
class InputModule final : public EngineModule, public FrameSystem {
 public:
  // The fingers followed at once, as many as a phone's screen tells apart; a finger that
  // goes down while this many are on the screen is ignored for its whole life.
  static constexpr size_t kMaxTouches = 10;

  explicit InputModule(Engine& engine);
  ~InputModule() override;
  InputModule(const InputModule&) = delete;
  InputModule& operator=(const InputModule&) = delete;

  // ---- backends ---------------------------------------------------------------
  void Push(const RawInputEvent& event);
  // Text typed on a keyboard (UTF-8), for the interface's input fields.
  void PushText(std::string_view utf8);
  // Shown every event and text pushed from now on; nullptr stops it. The observer must
  // outlive the module or be taken off first.
  void SetObserver(InputObserver* observer) { _observer = observer; }
  // Screen size in pixels, for backends that report positions relative to the screen.
  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return _screenWidth; }
  int ScreenHeight() const { return _screenHeight; }

  // ---- the frame's state ------------------------------------------------------
  // Touches in the order their fingers went down; with multi-touch off only the first.
  int TouchCount() const;
  // The touch at `index` (0 <= index < TouchCount()), or nullopt.
  std::optional<Touch> GetTouch(int index) const;
  // The finger with id 0 (the mouse on desktop), while it is down or in the frame it
  // is lifted: the interface's pointer.
  std::optional<Touch> Pointer() const;

  bool MultiTouchEnabled() const { return _multiTouchEnabled; }
  // With multi-touch off, fingers that go down while another is on the screen are
  // ignored for their whole life, and extra fingers already down are dropped.
  void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }

  bool GetKey(KeyCode key) const { return !_gameInputTaken && _keys[Index(key)].held; }
  bool GetKeyDown(KeyCode key) const { return !_gameInputTaken && _keys[Index(key)].wentDown; }
  bool GetKeyUp(KeyCode key) const { return !_gameInputTaken && _keys[Index(key)].wentUp; }

  // An overlay that owns the whole screen (a full-screen ad) takes the game's input:
  // meanwhile the game reads no touches and no keys. The interface's pointer still
  // reaches the event system, where the overlay's canvas lies over everything, and the
  // overlay reads the keys through TakenKeyDown.
  void SetGameInputTaken(bool taken) { _gameInputTaken = taken; }
  bool GameInputTaken() const { return _gameInputTaken; }
  bool TakenKeyDown(KeyCode key) const { return _keys[Index(key)].wentDown; }
  const std::string& InputString() const { return _inputString; }
  // The mouse wheel's turn this frame (steps; y away from the player) and where the
  // pointer stood as it turned.
  Vector2 ScrollDelta() const { return _scrollDelta; }
  Vector2 ScrollPosition() const { return _scrollPosition; }

  // Applies the queued events now; the engine does it at FrameStage::Input.
  void RunStage(FrameStage stage) override;

 private:
  struct Finger {
    int64_t pointerId = 0;
    Touch touch;
  };
  struct KeyState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
  };

  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
  static bool IsOneFramePhase(TouchPhase phase);

  void BeginFrame();
  void ApplyQueue();
  bool Conflicts(const RawInputEvent& event) const;
  void Apply(const RawInputEvent& event);
  void PressPointer(const RawInputEvent& event);
  void MovePointer(Finger& finger, Vector2 position);
  Finger* FindFinger(int64_t pointerId);
  const Finger* FindFinger(int64_t pointerId) const;
  int LowestFreeFingerId() const;

  Engine& _engine;
  std::vector<RawInputEvent> _queue;
  std::string _pendingText;
  std::vector<Finger> _fingers;
  std::array<KeyState, EnumCount<KeyCode>()> _keys{};
  std::string _inputString;
  Vector2 _scrollDelta;
  Vector2 _scrollPosition;
  bool _multiTouchEnabled = true;
  bool _gameInputTaken = false;
  bool _touchLimitTold = false;  // the log has said that fingers are ignored
  int _screenWidth = 0;
  int _screenHeight = 0;
  InputObserver* _observer = nullptr;
};

}  // namespace engine
