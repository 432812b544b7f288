/*
 * Drives a game through its states and keeps the garden in step with them. Outside calls such as
 * StartGame and GameOver set a countdown and enter an animation state; Update runs that countdown
 * down and moves on to the next state, whose entry work sits in EnterState. Score, timer and waves
 * advance only while GamePlaying holds, and otherwise a running tutorial gets the frame. The
 * hives, acorns and containers belong to the loaded scene, so they are gathered again whenever the
 * scene is bound.
 */
#include "game/world/WorldController.h"

#include "game/base/LoadedScenes.h"
#include "game/pool/PoolController.h"
#include "game/world/Acorn.h"
#include "game/world/Beekeeper.h"
#include "game/world/GameController.h"
#include "game/world/GameScreens.h"
#include "game/world/Hive.h"
#include "game/world/TutorialPages.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
using GameState = WorldController::GameStateType;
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
  Provide(*this);
  BindToScene();
  // Reserved once up front, so that filling the list during play need not allocate until it passes
  // this size.
  _activeBeeScratch.reserve(4096);
}

void WorldController::OnControllerDestroy() { Withdraw(); }

void WorldController::RebindScene(const WorldController& sceneCopy) {
  // The garden of the old scene is gone with its bees: the new one starts without a game.
  StopAllCoroutines();
  // The handles are cleared as well, so that none still refers to a routine of the old scene.
  _beeSpawnCoroutine = {};
  _beeBombSpawnCoroutine = {};
  _timerDownCoroutine = {};
  // Has to come before BindToScene, which reads the containers and the canvas from these fields.
  engine::CopyDesignerFields(*this, sceneCopy);
  BindToScene();
  // Both states are set by hand because SetGameState would record the old scene's state as the
  // previous one.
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
  // Cleared first, so that a scene without a world canvas leaves null here and not pointers into
  // the scene before it.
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
  // A second call during the countdown is ignored; it would otherwise start the countdown over.
  if (_currentGameState == GameState::GameStartAnimation) return;
  // The time is set before the state, here and in the other countdowns, because StepCountdowns
  // ends a countdown as soon as its remaining time is not above zero.
  _currentGameStartAnimationTime = _gameStartAnimationTime;
  SetGameState(GameState::GameStartAnimation);
}

void WorldController::GameOver() {
  // Once the ending has begun, further calls change nothing, so the countdown is not restarted and
  // the game-over screen is not asked for twice.
  if (_currentGameState == GameState::GameOverAnimation || _currentGameState == GameState::GameOver) return;
  StartGameOverCountdown();
}

void WorldController::ClearGame() { SetGameState(GameState::GameNotPlaying); }

void WorldController::UIGameContinuePassed() {
  // The way back into play: this countdown leads through GameContinue to GameContinuePlaying, past
  // the Reset that GameStart does.
  _currentGameContinueAnimationTime = _gameContinueAnimationTime;
  SetGameState(GameState::GameContinueAnimation);
}

void WorldController::UIGameContinueFailed() { SetGameState(GameState::GameOver); }

bool WorldController::GamePlaying() const {
  return GameScreenInFront() &&
         (_currentGameState == GameState::GamePlaying || _currentGameState == GameState::GameContinuePlaying);
}

// Flicks are also taken during the start countdown, when GamePlaying is still false.
bool WorldController::TakesFlicks() const {
  return GamePlaying() || _currentGameState == GameState::GameStartAnimation;
}

// ---- state machine ---------------------------------------------------------

void WorldController::SetGameState(GameStateType newGameState) {
  _previousGameState = _currentGameState;
  _currentGameState = newGameState;
  EnterState(newGameState);
}

// GameStart and GameContinue are passing states: their entry work calls SetGameState again, so one
// call from outside ends in GamePlaying or GameContinuePlaying, with the passing state left as the
// previous one. Any work added after such a nested call would run with the later state already
// current.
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
      // The garden looks fresh while the countdown runs: the last game's cracked hives and
      // drained timer would say the old game goes on. The countdown's end resets it.
      ShowFreshGarden();
      break;
    case GameState::GameStart:
      SetPauseAllowed(true);
      // Reset removes the active bees, so it has to run before the first bees of the new game are
      // spawned.
      Reset();
      SpawnInitialBees();
      SetGameState(GameState::GamePlaying);
      break;
    case GameState::GamePlaying:
      SetPauseAllowed(true);
      break;
    // Bees, drops and particles go back to their pools, but hives and acorns are not reset in this
    // state or the next, unlike at the start of a game.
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
      DrainTimerIfTimeLeft();
      break;
    case GameState::GameOver:
      SetPauseAllowed(true);
      // Without a screen controller the state still changes; there is just no screen to bring up.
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
  // Countdowns come before the play check, so the frame in which the start countdown ends is
  // already a frame of play.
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
  // With 0.01 s left and a frame of 0.016 s, the rest is set to 0 and true is returned. A
  // countdown configured as 0 therefore ends on its first step.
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
  StepScore(dt);
  StepTimer(dt);
  StepWaves(dt);
}

// ---- the garden ------------------------------------------------------------

void WorldController::ShowFreshGarden() {
  // The tutorial's honey page shows honey filling the timer, so the tutorial keeps it.
  const GameScreens* screens = GameScreens::Current();
  const TutorialPages* tutorial = screens ? screens->Tutorial() : nullptr;
  // Outside a tutorial the timer and score are made fresh too; Reset does so in either case once
  // the countdown ends.
  if (!tutorial || !tutorial->TutorialInProgress()) ResetTimerAndScore();
  // ShowWhole keeps each hive's hit-point maximum, as the new one is drawn by Reset when the game
  // starts.
  for (const engine::Ref<Hive>& hive : _hives)
    if (hive) hive->ShowWhole();
  for (const engine::Ref<Acorn>& acorn : _acorns)
    if (acorn) acorn->Reset();
  DestroyActiveBees();
}

void WorldController::Reset() {
  // Starts the wave timing from zero, so that time gathered in the last game does not bring the
  // first wave early.
  _beeSpawnTimer = 0.0f;
  ResetTimerAndScore();
  for (const engine::Ref<Hive>& hive : _hives)
    if (hive) hive->Reset();
  for (const engine::Ref<Acorn>& acorn : _acorns)
    if (acorn) acorn->Reset();
  DestroyActiveBees();
}

}  // namespace game
