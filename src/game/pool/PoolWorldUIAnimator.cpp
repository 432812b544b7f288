/*
 * Runs a pop-up from its start to its return to the pool. Configure trims the designer's windows
 * first, and Awake records the look that is later put back. BeginAnimation then starts the
 * Timeline coroutine, which waits out the delay, launches the enabled tweens together and waits
 * for the total duration. It ends through StopAnimationAndPool, the same way out that other code
 * can take early. The sequence members are kept so that scale, rotation and colour tweens can be
 * stopped before the look is restored.
 */
#include "game/pool/PoolWorldUIAnimator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
// The floor of 0 keeps a tween's length from going negative when a window ends before it starts.
float Duration(const PoolWorldUIAnimator::Window& window) { return std::max(0.0f, window.y - window.x); }

// fmod keeps the sign of its input, so a negative remainder needs one more full turn: -90 becomes
// 270, while 450 becomes 90.
float Degrees0To360(float angle) {
  const float wrapped = std::fmod(angle, 360.0f);
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
}  // namespace

// ---- designer values -------------------------------------------------------

PoolWorldUIAnimator::Window PoolWorldUIAnimator::ValidatedWindow(Window window, float totalDuration) {
  // With a total of 2, a window of (1.5, 3) becomes (1.5, 2). A reversed window such as (3, 1)
  // collapses to (1, 1), which has no length.
  if (window.x >= totalDuration) window.x = totalDuration;
  if (window.y >= totalDuration) window.y = totalDuration;
  if (window.x >= window.y) window.x = window.y;
  return window;
}

void PoolWorldUIAnimator::DeclareFields(engine::Fields<PoolWorldUIAnimator>& fields) {
  HF_SETTINGS_FIELD(_settings, animateOnPause);
  HF_SETTINGS_FIELD(_settings, startDelay).Min(0);
  HF_SETTINGS_FIELD(_settings, totalDuration).Min(0.001);
  HF_SETTINGS_FIELD(_settings, positionEnabled);
  HF_SETTINGS_FIELD(_settings, multipleTargetPositionList);
  HF_SETTINGS_FIELD(_settings, scaleEnabled);
  HF_SETTINGS_FIELD(_settings, scale);
  HF_SETTINGS_FIELD(_settings, scaleEase);
  HF_SETTINGS_FIELD(_settings, scaleDuration).Min(0);
  HF_SETTINGS_FIELD(_settings, rotationEnabled);
  HF_SETTINGS_FIELD(_settings, rotation);
  HF_SETTINGS_FIELD(_settings, rotationEase);
  HF_SETTINGS_FIELD(_settings, rotationDuration).Min(0);
  HF_SETTINGS_FIELD(_settings, colorEnabled);
  HF_SETTINGS_FIELD(_settings, color);
  HF_SETTINGS_FIELD(_settings, colorEase);
  HF_SETTINGS_FIELD(_settings, colorDuration).Min(0);
}

// The argument is passed by value, so Configure works on a copy of the values just read and then
// moves it back over them.
void PoolWorldUIAnimator::OnFieldsRead(std::string&) { Configure(_settings); }

void PoolWorldUIAnimator::Configure(Settings settings) {
  const float total = settings.totalDuration;
  // The loop takes each step by reference, so the trimmed window and the total are written into
  // the list that is stored below.
  for (PoolWorldUIImageAndTextPositionAnimatorData& step : settings.multipleTargetPositionList) {
    step.TotalDuration = total;
    step.TargetPositionDuration = ValidatedWindow(step.TargetPositionDuration, total);
  }
  settings.scaleDuration = ValidatedWindow(settings.scaleDuration, total);
  settings.rotationDuration = ValidatedWindow(settings.rotationDuration, total);
  settings.colorDuration = ValidatedWindow(settings.colorDuration, total);
  _settings = std::move(settings);
}

// ---- creation ----------------------------------------------------------------

void PoolWorldUIAnimator::Awake() {
  engine::GameObject* go = GetGameObject();
  _image = go->GetComponentInChildren<engine::Image>(true);
  _text = go->GetComponentInChildren<engine::Text>(true);
  const engine::Transform* transform = GetTransform();
  // These values have to be read before a timeline changes them, or RestoreLook would bring back a
  // tweened look. It writes them through the matching setters, local scale and Euler angles.
  _scaleSourcePosition = transform->LocalScale();
  const engine::Vector3 euler = transform->EulerAngles();
  _rotationSourcePosition = {Degrees0To360(euler.x), Degrees0To360(euler.y), Degrees0To360(euler.z)};
  if (_image) _imageColorSource = _image->GetColor();
  if (_text) _textColorSource = _text->GetColor();
}

// ---- the timeline ------------------------------------------------------------

bool PoolWorldUIAnimator::BeginAnimation() {
  // A second timeline on the same pop-up would compete for its tweens and could send it back to
  // the pool while the first was still playing.
  if (_animating) return false;
  _animationCoroutine = StartCoroutine(Timeline());
  // Refused (the pop-up is not active): nothing is playing, so it is not animating.
  _animating = static_cast<bool>(_animationCoroutine);
  return _animating;
}

engine::Routine PoolWorldUIAnimator::Timeline() {
  const bool realTime = _settings.animateOnPause;
  // Both waits follow the same choice of clock, and PlayInWindow applies that setting to the
  // tweens, so the waits and the motion stay in step.
  if (realTime)
    co_await engine::WaitForSecondsRealtime{_settings.startDelay};
  else
    co_await engine::WaitForSeconds{_settings.startDelay};

  // Every tween starts now, so each window counts from the end of the start delay.
  if (_settings.positionEnabled) StartDrift();
  if (_settings.scaleEnabled) StartScale();
  if (_settings.rotationEnabled) StartRotation();
  if (_settings.colorEnabled) StartColor();

  // This wait begins together with the tweens, and the windows were trimmed to the same total, so
  // none is set to end after it. With a delay of 0.5 and a total of 2, the pop-up goes back after
  // about 2.5 seconds.
  if (realTime)
    co_await engine::WaitForSecondsRealtime{_settings.totalDuration};
  else
    co_await engine::WaitForSeconds{_settings.totalDuration};
  StopAnimationAndPool();
}

engine::Sequence PoolWorldUIAnimator::PlayInWindow(const Window& window, const engine::Tween& tween) const {
  // The insert position supplies the idle time before the tween. For a window of (0.5, 1.5) the
  // callers pass a tween of 1 second, which starts half a second in and ends at 1.5.
  return engine::Tweens::NewSequence().Insert(window.x, tween).SetUpdate(_settings.animateOnPause);
}

void PoolWorldUIAnimator::StartDrift() const {
  // Each step adds its own move, so steps that overlap add up. Nothing keeps these:
  // each drift plays to its end, even past the pop-up's return.
  engine::Transform* transform = GetTransform();
  for (const PoolWorldUIImageAndTextPositionAnimatorData& step : _settings.multipleTargetPositionList) {
    const Window& window = step.TargetPositionDuration;
    PlayInWindow(window,
                 engine::Tweens::MoveBy(transform, step.DrawMove(), Duration(window)).SetEase(step.TargetPositionEase));
  }
}

void PoolWorldUIAnimator::StartScale() {
  const Window& window = _settings.scaleDuration;
  // An earlier scale sequence is stopped first, so that two never drive the same transform. The
  // new one is kept for RestoreLook to kill.
  _scaleAnimationSequence.Kill();
  _scaleAnimationSequence = PlayInWindow(
      window, engine::Tweens::Scale(GetTransform(), _settings.scale, Duration(window)).SetEase(_settings.scaleEase));
}

void PoolWorldUIAnimator::StartRotation() {
  const Window& window = _settings.rotationDuration;
  _rotationAnimationSequence.Kill();
  _rotationAnimationSequence = PlayInWindow(
      window, engine::Tweens::Rotate(GetTransform(), _settings.rotation, Duration(window), engine::RotateMode::Shortest)
                  .SetEase(_settings.rotationEase));
}

void PoolWorldUIAnimator::StartColor() {
  // The image and the label are each optional and have their own sequence, but share one target
  // colour, ease and window.
  if (_image) StartColor(_colorImageAnimationSequence, _image.Get());
  if (_text) StartColor(_colorTextAnimationSequence, _text.Get());
}

// The caller passes the member that holds the sequence, so the old one is killed and replaced in
// place for either graphic.
void PoolWorldUIAnimator::StartColor(engine::Sequence& sequence, engine::Graphic* graphic) const {
  const Window& window = _settings.colorDuration;
  sequence.Kill();
  sequence = PlayInWindow(
      window, engine::Tweens::ColorTo(graphic, _settings.color, Duration(window)).SetEase(_settings.colorEase));
}

// ---- stopping ----------------------------------------------------------------

void PoolWorldUIAnimator::StopAnimationAndPool() {
  if (!_animationCoroutine) return;
  StopCoroutine(_animationCoroutine);
  // The flag is cleared and the look restored before the hand-back, because from then on the pool
  // may give the pop-up to someone who starts it again.
  _animating = false;
  RestoreLook();
  // With no pool controller the pop-up is still stopped and reset, but it is not handed back.
  if (PoolController* pools = PoolController::Instance()) pools->ReturnPooledObject(ReturnPoolType(), GetGameObject());
}

void PoolWorldUIAnimator::RestoreLook() {
  // Put back at once rather than by a zero-length tween on the next tween pass: the
  // pool may hand the pop-up out again within the same frame.
  _scaleAnimationSequence.Kill();
  // Each sequence is killed before its value is written, since one still running could overwrite
  // the restored value on its next step.
  _rotationAnimationSequence.Kill();
  engine::Transform* transform = GetTransform();
  transform->SetLocalScale(_scaleSourcePosition);
  transform->SetEulerAngles(_rotationSourcePosition);
  if (_image) {
    _colorImageAnimationSequence.Kill();
    _image->SetColor(_imageColorSource);
  }
  if (_text) {
    _colorTextAnimationSequence.Kill();
    _text->SetColor(_textColorSource);
  }
}

}  // namespace game
