#include "game/world/WorldController.h"

#include "game/audio/AudioController.h"
#include "game/base/LoadedScenes.h"
#include "game/pool/PoolController.h"
#include "game/world/Acorn.h"
#include "game/world/Bee.h"
#include "game/world/Beekeeper.h"
#include "game/world/GameController.h"
#include "game/world/GameScreens.h"
#include "game/world/Hive.h"
#include "game/world/TutorialPages.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
using GameState = WorldController::GameStateType;
using PoolType = PoolController::PoolType;

constexpr float TimerWarningFraction = 0.4f;
constexpr float TimerDrainPerSecond = 1.5f;
}  // namespace

void WorldController::DeclareFields(engine::Fields<WorldController>& fields) {
  HF_FIELD(_worldTransform);
  HF_FIELD(_worldCanvasRectTransform);
  HF_FIELD(_gameStartAnimationTime).Min(0);
  HF_FIELD(_gameContinueAnimationTime).Min(0);
  HF_FIELD(_gameOverAnimationTime).Min(0);
  HF_FIELD(_beeContainer);
  HF_FIELD(_honeyContainer);
  HF_FIELD(_coinContainer);
  HF_FIELD(_totalGameTime).Min(0.001);
  HF_FIELD(_gameTimeDecrement).Min(0);
  HF_FIELD(_beeSpawnTime).Min(0.001);
  HF_FIELD(_beeBombSpawnTime).Min(0.001);
  HF_FIELD(_minBeeSpawnCount).Range(0, 100);
  HF_FIELD(_maxBeeSpawnCount).Range(0, 100);
  HF_FIELD(_initialSpawnPoints);
  HF_FIELD(_spawnPoints);
  HF_FIELD(_gameTimerSlider);
  HF_FIELD(_timerImage);
  HF_FIELD(_timerAnimator);
  HF_FIELD(_tutorialActiveInfoTexts);
}

void WorldController::OnFieldsRead(std::string& problem) {
  if (_maxBeeSpawnCount < _minBeeSpawnCount) problem = "_maxBeeSpawnCount is below _minBeeSpawnCount";
}

void WorldController::OnControllerAwake() {
  BindToScene();
  _activeBeeScratch.reserve(4096);
  Provide(*this);
}

void WorldController::OnControllerDestroy() { Withdraw(); }

void WorldController::RebindScene(const WorldController& sceneCopy) {
  // The garden of the old scene is gone with its bees: the new one starts without a game.
  StopAllCoroutines();
  _beeSpawnCoroutine = {};
  _beeBombSpawnCoroutine = {};
  _timerDownCoroutine = {};
  engine::CopyDesignerFields(*this, sceneCopy);
  BindToScene();
  _previousGameState = _currentGameState = GameState::GameNotPlaying;
  EnterState(GameState::GameNotPlaying);
}

// The creation steps that depend on the scene: on the first load and after a reload.
void WorldController::BindToScene() {
  // The containers take pooled objects all through a game; room for them comes now.
  constexpr size_t ContainerRoom = 256;
  for (const engine::Ref<engine::Transform>& container : {_beeContainer, _honeyContainer, _coinContainer})
    if (container) container->ReserveChildren(ContainerRoom);
  MakePoolWorldUIContainer();
  CollectFromLoadedScenes(_hives);
  CollectFromLoadedScenes(_acorns);
  CollectFromLoadedScenes(_beekeepers);
}

void WorldController::MakePoolWorldUIContainer() {
  _worldCanvas = nullptr;
  _poolWorldUIContainerRectTransform = nullptr;
  if (!_worldCanvasRectTransform) return;
  _worldCanvas = _worldCanvasRectTransform->GetComponent<engine::Canvas>();
  engine::GameObject* container =
      engine::GameObject::CreateWith<engine::RectTransform>("Pool World UI Container", _worldCanvasRectTransform.Get());
  auto* rect = static_cast<engine::RectTransform*>(container->GetTransform());
  rect->SetAsLastSibling();
  rect->SetSizeDelta({1.0f, 1.0f});
  _poolWorldUIContainerRectTransform = rect;
}

// ---- operations ------------------------------------------------------------

void WorldController::StartGame() {
  if (_currentGameState == GameState::GameStartAnimation) return;
  _currentGameStartAnimationTime = _gameStartAnimationTime;
  SetGameState(GameState::GameStartAnimation);
}

void WorldController::GameOver() {
  if (_currentGameState == GameState::GameOverAnimation || _currentGameState == GameState::GameOver) return;
  StartGameOverCountdown();
}

void WorldController::ClearGame() { SetGameState(GameState::GameNotPlaying); }

void WorldController::UIGameContinuePassed() {
  _currentGameContinueAnimationTime = _gameContinueAnimationTime;
  SetGameState(GameState::GameContinueAnimation);
}

void WorldController::UIGameContinueFailed() { SetGameState(GameState::GameOver); }

void WorldController::AddGameTime(float time) {
  _gameTimer += time;
  if (_gameTimer > _totalGameTime) _gameTimer = _totalGameTime;
  const float fill = _gameTimer / _totalGameTime;
  if (_gameTimerSlider) _gameTimerSlider->SetValue(fill);
  SetTimerFill(fill);
}

bool WorldController::GamePlaying() const {
  return GameScreenInFront() &&
         (_currentGameState == GameState::GamePlaying || _currentGameState == GameState::GameContinuePlaying);
}

bool WorldController::TakesFlicks() const {
  return GamePlaying() || _currentGameState == GameState::GameStartAnimation;
}

bool WorldController::BeeWaveRunning() const {
  return engine::Engine::Current().Routines().IsRunning(_beeSpawnCoroutine);
}
bool WorldController::BeeBombWaveRunning() const {
  return engine::Engine::Current().Routines().IsRunning(_beeBombSpawnCoroutine);
}
bool WorldController::TimerDrainRunning() const {
  return engine::Engine::Current().Routines().IsRunning(_timerDownCoroutine);
}

// ---- state machine ---------------------------------------------------------

void WorldController::SetGameState(GameStateType newGameState) {
  _previousGameState = _currentGameState;
  _currentGameState = newGameState;
  EnterState(newGameState);
}

void WorldController::EnterState(GameStateType state) {
  switch (state) {
    case GameState::GameNotPlaying:
      SetPauseAllowed(true);
      ReturnEveryPooledThing();
      break;
    case GameState::GameStartAnimation:
      SetPauseAllowed(false);
      if (GameController* game = GameController::Instance()) game->SetScore(0, 0.0f);
      ReturnEveryPooledThing();
      break;
    case GameState::GameStart:
      SetPauseAllowed(true);
      Reset();
      SpawnInitialBees();
      SetGameState(GameState::GamePlaying);
      break;
    case GameState::GamePlaying:
      SetPauseAllowed(true);
      break;
    case GameState::GameContinueAnimation:
      SetPauseAllowed(false);
      ReturnEveryPooledThing();
      break;
    case GameState::GameContinue:
      SetPauseAllowed(true);
      SetGameState(GameState::GameContinuePlaying);
      break;
    case GameState::GameContinuePlaying:
      SetPauseAllowed(true);
      break;
    case GameState::GameOverAnimation:
      SetPauseAllowed(false);
      // Ended with time left (a bee bomb): the bar drains away instead of the timer.
      if (_gameTimer > 0.0f) {
        StopCoroutine(_timerDownCoroutine);
        _timerDownCoroutine = StartCoroutine(TimerDownCoroutine());
      }
      break;
    case GameState::GameOver:
      SetPauseAllowed(true);
      if (GameScreens* screens = GameScreens::Current()) screens->DisplayGameOver();
      break;
  }
}

void WorldController::StartGameOverCountdown() {
  _currentGameOverAnimationTime = _gameOverAnimationTime;
  SetGameState(GameState::GameOverAnimation);
}

void WorldController::SetPauseAllowed(bool allowed) const {
  if (GameScreens* screens = GameScreens::Current()) screens->AllowPause(allowed);
}

void WorldController::ReturnEveryPooledThing() const {
  if (PoolController* pools = PoolController::Instance()) {
    pools->ReturnAllPooledObjects();
    pools->ReturnAllPooledParticleSystems();
  }
}

bool WorldController::GameScreenInFront() const {
  const GameScreens* screens = GameScreens::Current();
  return screens && screens->GameScreenInFront();
}

// ---- frame step ------------------------------------------------------------

void WorldController::Update() {
  const float dt = engine::Time::DeltaTime();
  StepCountdowns(dt);
  if (GamePlaying()) {
    StepPlaying(dt);
    return;
  }
  const GameScreens* screens = GameScreens::Current();
  TutorialPages* tutorial = screens ? screens->Tutorial() : nullptr;
  if (tutorial && tutorial->TutorialInProgress()) RunTutorial(*tutorial);
}

void WorldController::StepCountdowns(float dt) {
  // A countdown only runs while the game screen is in front: the pause screen holds it.
  if (!GameScreenInFront()) return;
  auto countDown = [dt](float& remaining) {
    remaining -= dt;
    if (remaining > 0.0f) return false;
    remaining = 0.0f;
    return true;
  };
  switch (_currentGameState) {
    case GameState::GameOverAnimation:
      if (countDown(_currentGameOverAnimationTime)) SetGameState(GameState::GameOver);
      break;
    case GameState::GameContinueAnimation:
      if (countDown(_currentGameContinueAnimationTime)) SetGameState(GameState::GameContinue);
      break;
    case GameState::GameStartAnimation:
      if (countDown(_currentGameStartAnimationTime)) SetGameState(GameState::GameStart);
      break;
    default:
      break;
  }
}

void WorldController::StepPlaying(float dt) {
  // At most one point per frame, however long the frame.
  _score += dt;
  if (_score >= 1.0f) {
    if (GameController* game = GameController::Instance()) game->AddScore(1, 0.0f);
    _score -= 1.0f;
  }

  StepTimer(dt);

  // The waves run on in the frame in which the timer ran out.
  _beeSpawnTimer -= dt;
  if (_beeSpawnTimer <= 0.0f) {
    StopCoroutine(_beeSpawnCoroutine);
    _beeSpawnCoroutine = StartCoroutine(SpawnBeeLogicCoroutine());
    _beeSpawnTimer = _beeSpawnTime;
  }
  _beeBombSpawnTimer -= dt;
  if (_beeBombSpawnTimer <= 0.0f) {
    StopCoroutine(_beeBombSpawnCoroutine);
    _beeBombSpawnCoroutine = StartCoroutine(SpawnBeeBombLogicCoroutine());
    _beeBombSpawnTimer = _beeBombSpawnTime;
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

// ---- the garden ------------------------------------------------------------

void WorldController::Reset() {
  _beeSpawnTimer = 0.0f;
  _score = 0.0f;
  _gameTimer = _totalGameTime;
  if (engine::GameObject* visual = TimerVisual()) {
    visual->SetActive(true);
    visual->GetTransform()->SetLocalScale(engine::Vector3::One());
  }
  SetTimerFill(1.0f);
  for (const engine::Ref<Hive>& hive : _hives)
    if (hive) hive->Reset();
  for (const engine::Ref<Acorn>& acorn : _acorns)
    if (acorn) acorn->Reset();
  DestroyActiveBees();
}

void WorldController::DestroyActiveBees() {
  CollectFromLoadedScenes(_activeBeeScratch);
  for (Bee* bee : _activeBeeScratch) bee->Destroy();
  _activeBeeScratch.clear();
}

void WorldController::SpawnInitialBees() {
  if (_initialSpawnPoints.empty()) return;
  const int count = engine::Random::Range(_minBeeSpawnCount, _maxBeeSpawnCount);
  for (int i = 0; i < count; ++i) {
    const int point = engine::Random::Range(0, static_cast<int>(_initialSpawnPoints.size()));
    if (const engine::Transform* at = _initialSpawnPoints[static_cast<size_t>(point)].Get()) SpawnBee(at->Position());
  }
}

engine::Routine WorldController::SpawnBeeLogicCoroutine() {
  if (_spawnPoints.empty()) co_return;
  const int count = engine::Random::Range(_minBeeSpawnCount, _maxBeeSpawnCount + 1);
  for (int i = 0; i < count; ++i) {
    if (const engine::Transform* at = RandomSpawnPoint()) SpawnBee(at->Position());
    co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 0.5f)};
  }
}

engine::Routine WorldController::SpawnBeeBombLogicCoroutine() {
  if (_spawnPoints.empty()) co_return;
  const int count = engine::Random::Range(1, 3);
  for (int i = 0; i < count; ++i) {
    if (const engine::Transform* at = RandomSpawnPoint()) SpawnBeeBomb(at->Position());
    co_await engine::WaitForSeconds{engine::Random::Range(0.5f, 1.0f)};
  }
}

// One of the wave spawn points, drawn uniformly; there is at least one.
const engine::Transform* WorldController::RandomSpawnPoint() const {
  const int point = engine::Random::Range(0, static_cast<int>(_spawnPoints.size()));
  return _spawnPoints[static_cast<size_t>(point)].Get();
}

void WorldController::SpawnBee(const engine::Vector3& position) {
  // One in five large, one in five small, the rest medium.
  const int r = engine::Random::Range(0, 5);
  const PoolType type = r == 1 ? PoolType::BeeLarge : r == 2 ? PoolType::BeeSmall : PoolType::BeeMedium;
  SpawnFromPool(static_cast<int>(type), position);
}

void WorldController::SpawnBeeBomb(const engine::Vector3& position) {
  SpawnFromPool(static_cast<int>(PoolType::BeeBomb), position);
}

void WorldController::SpawnFromPool(int poolType, const engine::Vector3& position) {
  PoolController* pools = PoolController::Instance();
  if (!pools) return;
  engine::GameObject* taken = pools->GetPooledObject(static_cast<PoolType>(poolType));
  if (!taken) return;
  engine::Transform* transform = taken->GetTransform();
  transform->SetParent(_beeContainer.Get(), true);
  transform->SetPosition(position);
  if (Bee* bee = taken->GetComponent<Bee>()) bee->SetDirection(position.x > 0.0f ? -1 : 1);
  taken->SetActive(true);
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
