// The world controller's game timer and score: the timer drains while a game is played
// and ends it when it runs out, honey and acorns move it, its bar and warning pulse show
// it, and the score counts one point per second of play.

#include "game/audio/AudioController.h"
#include "game/pool/PoolController.h"
#include "game/world/GameController.h"
#include "game/world/WorldController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace game {

namespace {
using GameState = WorldController::GameStateType;

constexpr float TimerWarningFraction = 0.4f;
constexpr float TimerDrainPerSecond = 1.5f;
}  // namespace

void WorldController::AddGameTime(float time) {
  _gameTimer += time;
  if (_gameTimer > _totalGameTime) _gameTimer = _totalGameTime;
  const float fill = _gameTimer / _totalGameTime;
  if (_gameTimerSlider) _gameTimerSlider->SetValue(fill);
  SetTimerFill(fill);
}

bool WorldController::TimerDrainRunning() const {
  return engine::Engine::Current().Routines().IsRunning(_timerDownCoroutine);
}

// A new game: no score yet, a full timer, its visual back from the last game's end.
void WorldController::ResetTimerAndScore() {
  _score = 0.0f;
  _gameTimer = _totalGameTime;
  if (engine::GameObject* visual = TimerVisual()) {
    visual->SetActive(true);
    visual->GetTransform()->SetLocalScale(engine::Vector3::One());
  }
  SetTimerFill(1.0f);
}

void WorldController::StepScore(float dt) {
  // At most one point per frame, however long the frame.
  _score += dt;
  if (_score >= 1.0f) {
    if (GameController* game = GameController::Instance()) game->AddScore(1, 0.0f);
    _score -= 1.0f;
  }
}

void WorldController::StepTimer(float dt) {
  _gameTimer -= _gameTimeDecrement * dt;
  SetTimerFill(_gameTimer / _totalGameTime);
  if (_gameTimer <= 0.0f) {
    TimerRanOut();
  } else if (_gameTimer <= TimerWarningFraction * _totalGameTime) {
    SetTimerWarning(true);
  } else {
    SetTimerWarning(false);
  }
}

void WorldController::TimerRanOut() {
  engine::GameObject* visual = TimerVisual();
  if (PoolController* pools = PoolController::Instance())
    pools->PlayParticleSystemAtLocation(PoolController::PoolParticleType::GameOver,
                                        visual ? visual->GetTransform()->Position() : engine::Vector3::Zero());
  if (AudioController* audio = AudioController::Instance())
    audio->PlaySoundEffect(AudioController::SoundEffectType::Explosion);
  if (visual) visual->SetActive(false);
  if (_currentGameState != GameState::GameOverAnimation && _currentGameState != GameState::GameOver)
    StartGameOverCountdown();
}

// Ended with time left (a bee bomb): the bar drains away instead of the timer.
void WorldController::DrainTimerIfTimeLeft() {
  if (_gameTimer > 0.0f) {
    StopCoroutine(_timerDownCoroutine);
    _timerDownCoroutine = StartCoroutine(TimerDownCoroutine());
  }
}

engine::Routine WorldController::TimerDownCoroutine() {
  float fill = TimerFill();
  while (fill > 0.0f) {
    fill -= TimerDrainPerSecond * engine::Time::DeltaTime();
    SetTimerFill(fill);
    co_await engine::NextFrame{};
  }
}

// ---- timer visuals ---------------------------------------------------------

void WorldController::SetTimerFill(float fill) {
  if (_timerImage) _timerImage->SetFillAmount(fill);
}

float WorldController::TimerFill() const { return _timerImage ? _timerImage->FillAmount() : 0.0f; }

engine::GameObject* WorldController::TimerVisual() const {
  return _timerAnimator ? _timerAnimator->GetGameObject() : nullptr;
}

void WorldController::SetTimerWarning(bool warning) {
  if (_timerAnimator) _timerAnimator->SetEnabled(warning);
  if (warning) return;
  // Back from a warning: the pulse may have stopped mid-way.
  if (engine::GameObject* visual = TimerVisual()) {
    engine::Transform* transform = visual->GetTransform();
    if (transform->LocalScale().x != 1.0f) transform->SetLocalScale(engine::Vector3::One());
  }
}

}  // namespace game
