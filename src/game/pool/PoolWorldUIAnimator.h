#pragma once

#include <vector>

#include "game/pool/PoolController.h"
#include "game/pool/PoolWorldUIImageAndTextPositionAnimatorData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace game {

// The timeline every world pop-up plays: after a start delay it drifts (each step with
// its own random offset), scales, turns and changes colour, each tween in its own
// window of the timeline, then hands itself back to its pool once the total duration
// has passed. With animate-on-pause every wait and tween runs on real time, so the
// pop-up plays on while the game is paused.
//
// The creation hook remembers the pop-up's own look (scale, rotation, colours) so that
// StopAnimationAndPool can put it back before the pool hands it out again. Position is
// not restored: whoever shows the pop-up next places it anew.
class PoolWorldUIAnimator : public engine::Behaviour {
 public:
  // A window of the timeline: x when the tween starts, y when it ends, in seconds after
  // the start delay.
  using Window = engine::Vector2;

  // The designer's values of one pop-up.
  struct Settings {
    bool animateOnPause = false;
    float startDelay = 0.0f;
    float totalDuration = 0.0f;
    bool positionEnabled = false;
    std::vector<PoolWorldUIImageAndTextPositionAnimatorData> multipleTargetPositionList;
    bool scaleEnabled = false;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    engine::Ease scaleEase = engine::Ease::Linear;
    Window scaleDuration;
    bool rotationEnabled = false;
    engine::Vector3 rotation;
    engine::Ease rotationEase = engine::Ease::Linear;
    Window rotationDuration;
    bool colorEnabled = false;
    engine::Color color = engine::Color::White();
    engine::Ease colorEase = engine::Ease::Linear;
    Window colorDuration;
  };

  // Fields every pop-up has.
  static void DeclareFields(engine::Fields<PoolWorldUIAnimator>& fields);

  // Takes the designer's values, with every window pulled inside the timeline.
  void Configure(Settings settings);
  void OnFieldsRead(std::string& problem) override;
  const Settings& GetSettings() const { return _settings; }
  // Pulls a window inside a timeline of `totalDuration` seconds: neither end past the
  // end, and the start never after the end.
  static Window ValidatedWindow(Window window, float totalDuration);

  void Awake() override;

  // Stops the timeline, puts the remembered look back and returns the pop-up to its
  // pool. Does nothing to a pop-up whose timeline never started.
  void StopAnimationAndPool();
  bool Animating() const { return _animating; }

 protected:
  PoolWorldUIAnimator() = default;
  PoolWorldUIAnimator(const PoolWorldUIAnimator&) = default;

  // Starts the timeline unless it is already playing; false when it was.
  bool BeginAnimation();
  virtual PoolController::PoolType ReturnPoolType() const = 0;
  engine::Text* Label() const { return _text.Get(); }

 private:
  engine::Routine Timeline();
  void StartDrift() const;
  void StartScale();
  void StartRotation();
  void StartColor();
  void StartColor(engine::Sequence& sequence, engine::Graphic* graphic) const;
  // A sequence playing `tween` in the window, on real time when animating on pause.
  engine::Sequence PlayInWindow(const Window& window, const engine::Tween& tween) const;
  void RestoreLook();

  Settings _settings;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Text> _text;
  engine::Vector3 _scaleSourcePosition{1.0f, 1.0f, 1.0f};
  engine::Vector3 _rotationSourcePosition;
  engine::Color _imageColorSource = engine::Color::White();
  engine::Color _textColorSource = engine::Color::White();
  bool _animating = false;
  engine::RoutineHandle _animationCoroutine;
  engine::Sequence _scaleAnimationSequence;
  engine::Sequence _rotationAnimationSequence;
  engine::Sequence _colorImageAnimationSequence;
  engine::Sequence _colorTextAnimationSequence;
};

}  // namespace game
