#pragma once

#include <string_view>
#include <vector>

#include "game/base/Controller.h"
#include "game/input/FlickGame.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"

namespace engine {
class Animator;
class Canvas;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Acorn;
class Bee;
class Beekeeper;
class Hive;
class TutorialPages;

// The spine of a game: the game's state machine, the game timer with its bar and
// warning animation, the score tick of one point per second, the bee and bee-bomb
// waves, and the reset of the garden when a game starts. The actors and the flick
// detector ask it every frame whether a game is being played.
//
// One class in four files, one for each of its parts: the state machine
// (WorldController.cpp), the timer and the score (WorldControllerTimer.cpp), the spawn
// waves (WorldControllerWaves.cpp) and the tutorial stages (WorldControllerTutorial.cpp).
// The parts share the designer's fields, which a designer file sets on the one
// WorldController component and a reload copies over as a whole, and they run their
// waits as the controller's own routines, which a reload stops together.
class WorldController : public engine::Cloneable<WorldController, Controller<WorldController>>, public FlickGame {
 public:
  HF_DESIGNER_FIELDS(WorldController);

  enum class GameStateType {
    GameNotPlaying,
    GameStartAnimation,
    GameStart,
    GamePlaying,
    GameContinueAnimation,
    GameContinue,
    GameContinuePlaying,
    GameOverAnimation,
    GameOver,
  };
  HF_DESCRIBE_NESTED_ENUM(GameStateType, GameNotPlaying, GameStartAnimation, GameStart, GamePlaying,
                          GameContinueAnimation, GameContinue, GameContinuePlaying, GameOverAnimation, GameOver)

  // Stages of the in-game tutorial; the value is the tutorial screen's page index.
  enum class TutorialStateType {
    TutorialControls,
    TutorialTimer,
    TutorialAcorn,
    TutorialBomb,
    TutorialCurrency,
  };
  HF_DESCRIBE_NESTED_ENUM(TutorialStateType, TutorialControls, TutorialTimer, TutorialAcorn, TutorialBomb,
                          TutorialCurrency)

  void OnFieldsRead(std::string& problem) override;

  void Update() override;

  // Asked for by the game screen when it is shown. Ignored during the start countdown.
  void StartGame();
  // A touched bee bomb. Ignored while the game is already ending.
  void GameOver();
  // Back to no game (the main menu).
  void ClearGame();
  void UIGameContinuePassed();
  void UIGameContinueFailed();
  // Honey (+) and acorns (-) in the basket. Capped at the full timer; a result below 0
  // ends the game on the next playing frame.
  void AddGameTime(float time);
  void AddHiveBreakCount() { ++_hiveBreakCount; }
  void AddHoneyCount() { ++_honeyCount; }
  void AddAcornFlickCount() { ++_acornFlickCount; }

  // The game screen is in front and a game is in one of its playing states.
  bool GamePlaying() const;
  // Playing, or counting down to the start: the flick detector reads touches.
  bool TakesFlicks() const override;

  engine::Transform* WorldTransform() const { return _worldTransform.Get(); }
  engine::RectTransform* WorldCanvasRectTransform() const { return _worldCanvasRectTransform.Get(); }
  engine::Canvas* WorldCanvas() const { return _worldCanvas.Get(); }
  engine::RectTransform* PoolWorldUIContainerRectTransform() const { return _poolWorldUIContainerRectTransform.Get(); }
  GameStateType CurrentGameState() const { return _currentGameState; }
  GameStateType PreviousGameState() const { return _previousGameState; }
  engine::Transform* HoneyContainer() const { return _honeyContainer.Get(); }
  engine::Transform* CoinContainer() const { return _coinContainer.Get(); }
  bool ShowRedBeeInfo() const { return _showRedBeeInfo; }

  // Read access for the state snapshot and for tests.
  float GameTimer() const { return _gameTimer; }
  float TotalGameTime() const { return _totalGameTime; }
  float GameTimeDecrement() const { return _gameTimeDecrement; }
  float ScoreFraction() const { return _score; }
  float BeeSpawnTimer() const { return _beeSpawnTimer; }
  float BeeBombSpawnTimer() const { return _beeBombSpawnTimer; }
  float CurrentGameStartAnimationTime() const { return _currentGameStartAnimationTime; }
  float CurrentGameContinueAnimationTime() const { return _currentGameContinueAnimationTime; }
  float CurrentGameOverAnimationTime() const { return _currentGameOverAnimationTime; }
  bool BeeWaveRunning() const;
  bool BeeBombWaveRunning() const;
  bool TimerDrainRunning() const;
  const std::vector<engine::Ref<Hive>>& Hives() const { return _hives; }
  const std::vector<engine::Ref<Acorn>>& Acorns() const { return _acorns; }
  const std::vector<engine::Ref<Beekeeper>>& Beekeepers() const { return _beekeepers; }
  int HiveBreakCount() const { return _hiveBreakCount; }
  int HoneyCount() const { return _honeyCount; }
  int AcornFlickCount() const { return _acornFlickCount; }
  TutorialStateType CurrentTutorialState() const { return _currentTutorialState; }

 protected:
  void OnControllerAwake() override;
  void OnControllerDestroy() override;
  void RebindScene(const WorldController& sceneCopy) override;

 private:
  // The state machine (WorldController.cpp).
  void BindToScene();
  void MakePoolWorldUIContainer();
  void SetGameState(GameStateType newGameState);
  void EnterState(GameStateType state);
  void StepCountdowns(float dt);
  void StepPlaying(float dt);
  void StartGameOverCountdown();
  void SetPauseAllowed(bool allowed) const;
  void ReturnEveryPooledThing() const;
  bool GameScreenInFront() const;
  void Reset();
  void ShowFreshGarden();

  // The timer and the score (WorldControllerTimer.cpp).
  void ResetTimerAndScore();
  void StepScore(float dt);
  void StepTimer(float dt);
  void TimerRanOut();
  void DrainTimerIfTimeLeft();
  engine::Routine TimerDownCoroutine();
  void SetTimerFill(float fill);
  float TimerFill() const;
  void SetTimerWarning(bool warning);
  engine::GameObject* TimerVisual() const;

  // The spawn waves (WorldControllerWaves.cpp).
  void StepWaves(float dt);
  void DestroyActiveBees();
  void SpawnInitialBees();
  void SpawnBee(const engine::Vector3& position);
  void SpawnBeeBomb(const engine::Vector3& position);
  void SpawnFromPool(int poolType, const engine::Vector3& position);
  engine::Routine SpawnBeeLogicCoroutine();
  engine::Routine SpawnBeeBombLogicCoroutine();
  engine::Routine TutorialSpawnBeeBombLogicCoroutine();
  const engine::Transform* RandomSpawnPoint() const;

  // The tutorial stages (WorldControllerTutorial.cpp).
  void RunTutorial(TutorialPages& tutorial);
  bool TutorialStageEntered(TutorialStateType stage, TutorialStateType previous) const;
  void EnterTutorialStage(TutorialStateType stage);
  bool TutorialGoalReached(TutorialStateType stage, bool enteredNow) const;
  void CompleteTutorialStage(TutorialStateType stage, TutorialPages& tutorial);
  void StepTutorialWave(TutorialStateType stage);
  void StepTimedTutorialStage(TutorialStateType stage, TutorialPages& tutorial);
  void ShowTutorialGoal(TutorialStateType stage);
  void SetTutorialLabel(TutorialStateType stage, std::string_view text) const;

  engine::Ref<engine::Transform> _worldTransform;
  engine::Ref<engine::RectTransform> _worldCanvasRectTransform;
  engine::Ref<engine::Canvas> _worldCanvas;
  engine::Ref<engine::RectTransform> _poolWorldUIContainerRectTransform;
  float _gameStartAnimationTime = 3.0f;
  float _currentGameStartAnimationTime = 0.0f;
  float _gameContinueAnimationTime = 3.0f;
  float _currentGameContinueAnimationTime = 0.0f;
  float _gameOverAnimationTime = 2.0f;
  float _currentGameOverAnimationTime = 0.0f;
  GameStateType _currentGameState = GameStateType::GameNotPlaying;
  GameStateType _previousGameState = GameStateType::GameNotPlaying;
  engine::Ref<engine::Transform> _beeContainer;
  engine::Ref<engine::Transform> _honeyContainer;
  engine::Ref<engine::Transform> _coinContainer;
  float _totalGameTime = 100.0f;
  float _gameTimeDecrement = 2.0f;
  float _beeSpawnTime = 3.0f;
  float _beeBombSpawnTime = 9.0f;
  int _minBeeSpawnCount = 3;
  int _maxBeeSpawnCount = 5;
  std::vector<engine::Ref<engine::Transform>> _initialSpawnPoints;
  std::vector<engine::Ref<engine::Transform>> _spawnPoints;
  float _score = 0.0f;
  float _gameTimer = 0.0f;
  float _beeSpawnTimer = 0.0f;
  float _beeBombSpawnTimer = 0.0f;
  engine::RoutineHandle _beeSpawnCoroutine;
  engine::RoutineHandle _beeBombSpawnCoroutine;
  std::vector<engine::Ref<Hive>> _hives;
  std::vector<engine::Ref<Acorn>> _acorns;
  engine::Ref<engine::Slider> _gameTimerSlider;
  engine::Ref<engine::Image> _timerImage;
  engine::Ref<engine::Animator> _timerAnimator;
  engine::RoutineHandle _timerDownCoroutine;
  std::vector<engine::Ref<engine::Text>> _tutorialActiveInfoTexts;
  TutorialStateType _currentTutorialState = TutorialStateType::TutorialControls;
  float _tutorialBeeSpawnTimer = 0.0f;
  std::vector<engine::Ref<Beekeeper>> _beekeepers;
  int _hiveBreakCount = 0;
  int _honeyCount = 0;
  int _acornFlickCount = 0;
  float _tutorialProgressTimer = 0.0f;
  bool _tutorialProgressEnded = false;
  bool _showRedBeeInfo = false;

  std::vector<Bee*> _activeBeeScratch;  // reused by Reset within the call, never shrunk
};

}  // namespace game
