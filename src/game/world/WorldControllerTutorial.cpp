// The world controller's in-game tutorial: five practice stages played in the real
// garden while the tutorial pages are in front, one stage per page. The start countdown
// holds (the game screen is not in front), so no score counts, the timer does not drain
// and a touched bomb ends nothing; the actors move and count what a stage asks for.

#include <string_view>

#include "game/world/Beekeeper.h"
#include "game/world/CountLabel.h"
#include "game/world/Hive.h"
#include "game/world/TutorialPages.h"
#include "game/world/WorldController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
using Stage = WorldController::TutorialStateType;

constexpr int StageCount = 5;
constexpr int HiveStrikesToMake = 2;
constexpr int HoneyDropsToCatch = 10;
constexpr int AcornsToFlick = 2;
// The last two stages show a countdown from 2 and end on their own after two seconds;
// frame times summed in single precision may fall a hair short of it.
constexpr float TimedStageLength = 2.0f;
constexpr float FrameSumRounding = 1e-4f;
constexpr float TimedStageCountdownFrom = 3.0f;

constexpr std::string_view HiveGoal =
    "Hit <color=green>{0}</color> <color=#FFC700>hives</color> with the <color=#FFC700>bee</color>!";
constexpr std::string_view HoneyGoal =
    "Put <color=green>{0}</color> <color=#FFC700>honey</color> drops into the <color=#FFA339>basket</color>";
constexpr std::string_view AcornGoal = "Flick <color=green>{0}</color> <color=#FF8D8D>acorns</color>";
// The same goals for the last one to do: "Hit 1 hive", not "Hit 1 hives".
constexpr std::string_view OneHiveGoal =
    "Hit <color=green>{0}</color> <color=#FFC700>hive</color> with the <color=#FFC700>bee</color>!";
constexpr std::string_view OneHoneyGoal =
    "Put <color=green>{0}</color> <color=#FFC700>honey</color> drop into the <color=#FFA339>basket</color>";
constexpr std::string_view OneAcornGoal = "Flick <color=green>{0}</color> <color=#FF8D8D>acorn</color>";

CountLabel GoalLabel(int toDo, std::string_view pattern, std::string_view oneLeftPattern) {
  return CountLabel(toDo == 1 ? oneLeftPattern : pattern, toDo);
}
constexpr std::string_view CountdownLabel = "{0}";
constexpr std::string_view GoalCompleted = "Completed!";
constexpr std::string_view TimedStageCompleted = "Completed";

bool TimedStage(Stage stage) { return stage == Stage::TutorialBomb || stage == Stage::TutorialCurrency; }
}  // namespace

void WorldController::RunTutorial(TutorialPages& tutorial) {
  const Stage previous = _currentTutorialState;
  const int page = tutorial.CurrentTutorialPageIndex();
  _currentTutorialState = static_cast<Stage>(page);
  if (page < 0 || page >= StageCount) return;
  const Stage stage = _currentTutorialState;

  const bool entered = TutorialStageEntered(stage, previous);
  if (entered) EnterTutorialStage(stage);
  if (TutorialGoalReached(stage, entered)) {
    // The running wave goes on, but no new one starts while the goal stays met.
    CompleteTutorialStage(stage, tutorial);
    return;
  }
  StepTutorialWave(stage);
  if (TimedStage(stage))
    StepTimedTutorialStage(stage, tutorial);
  else
    ShowTutorialGoal(stage);
}

bool WorldController::TutorialStageEntered(Stage stage, Stage previous) const {
  switch (stage) {
    case Stage::TutorialControls: {
      // The first step also sees stage 0 as the previous one: the beekeepers, hidden on
      // entry, tell whether the stage has begun.
      const Beekeeper* first = _beekeepers.empty() ? nullptr : _beekeepers.front().Get();
      return first && first->GetGameObject()->ActiveSelf();
    }
    case Stage::TutorialTimer:
      return previous == Stage::TutorialControls;
    case Stage::TutorialAcorn:
      return previous == Stage::TutorialTimer;
    case Stage::TutorialBomb:
      return previous == Stage::TutorialAcorn;
    case Stage::TutorialCurrency:
      return previous == Stage::TutorialBomb;
  }
  return false;
}

void WorldController::EnterTutorialStage(Stage stage) {
  switch (stage) {
    case Stage::TutorialControls:
      for (const engine::Ref<Beekeeper>& beekeeper : _beekeepers)
        if (beekeeper) beekeeper->GetGameObject()->SetActive(false);
      for (const engine::Ref<Hive>& hive : _hives)
        if (hive) hive->ShowTutorialInfo();
      _hiveBreakCount = 0;
      break;
    case Stage::TutorialTimer:
      _honeyCount = 0;
      for (const engine::Ref<Beekeeper>& beekeeper : _beekeepers) {
        if (!beekeeper) continue;
        beekeeper->GetGameObject()->SetActive(true);
        beekeeper->ShowTutorialInfo();
      }
      break;
    case Stage::TutorialAcorn:
      for (const engine::Ref<Beekeeper>& beekeeper : _beekeepers)
        if (beekeeper) beekeeper->HideTutorialInfo();
      _acornFlickCount = 0;
      break;
    case Stage::TutorialBomb:
    case Stage::TutorialCurrency:
      _tutorialProgressTimer = 0.0f;
      _tutorialProgressEnded = false;
      // Bombs wear their labels from the bomb stage until the last stage begins, also
      // when the player pages back from the bomb stage.
      _showRedBeeInfo = stage == Stage::TutorialBomb;
      break;
  }
}

bool WorldController::TutorialGoalReached(Stage stage, bool enteredNow) const {
  switch (stage) {
    case Stage::TutorialControls:
      return !enteredNow && _hiveBreakCount >= HiveStrikesToMake;
    case Stage::TutorialTimer:
      return _honeyCount >= HoneyDropsToCatch;
    case Stage::TutorialAcorn:
      return !enteredNow && _acornFlickCount >= AcornsToFlick;
    default:
      return false;  // the timed stages end on their own
  }
}

void WorldController::CompleteTutorialStage(Stage stage, TutorialPages& tutorial) {
  if (stage == Stage::TutorialControls)
    for (const engine::Ref<Hive>& hive : _hives)
      if (hive) hive->HideTutorialInfo();
  SetTutorialLabel(stage, GoalCompleted);
  tutorial.TutorialCheckpointComplete();
}

void WorldController::StepTutorialWave(Stage stage) {
  _tutorialBeeSpawnTimer -= engine::Time::DeltaTime();
  if (_tutorialBeeSpawnTimer > 0.0f) return;
  StopCoroutine(_beeSpawnCoroutine);
  _beeSpawnCoroutine =
      StartCoroutine(stage == Stage::TutorialBomb ? TutorialSpawnBeeBombLogicCoroutine() : SpawnBeeLogicCoroutine());
  _tutorialBeeSpawnTimer = _beeSpawnTime;
}

void WorldController::StepTimedTutorialStage(Stage stage, TutorialPages& tutorial) {
  if (_tutorialProgressEnded) return;
  _tutorialProgressTimer += engine::Time::DeltaTime();
  if (_tutorialProgressTimer < TimedStageLength - FrameSumRounding) {
    SetTutorialLabel(
        stage, CountLabel(CountdownLabel, static_cast<int>(TimedStageCountdownFrom - _tutorialProgressTimer)).Text());
    return;
  }
  SetTutorialLabel(stage, TimedStageCompleted);
  _tutorialProgressEnded = true;
  tutorial.TutorialCheckpointComplete();
  if (stage == Stage::TutorialCurrency) tutorial.DisplayPlayGameButton();
}

void WorldController::ShowTutorialGoal(Stage stage) {
  switch (stage) {
    case Stage::TutorialControls:
      SetTutorialLabel(stage, GoalLabel(HiveStrikesToMake - _hiveBreakCount, HiveGoal, OneHiveGoal).Text());
      break;
    case Stage::TutorialTimer:
      SetTutorialLabel(stage, GoalLabel(HoneyDropsToCatch - _honeyCount, HoneyGoal, OneHoneyGoal).Text());
      break;
    case Stage::TutorialAcorn:
      SetTutorialLabel(stage, GoalLabel(AcornsToFlick - _acornFlickCount, AcornGoal, OneAcornGoal).Text());
      break;
    default:
      break;
  }
}

void WorldController::SetTutorialLabel(Stage stage, std::string_view text) const {
  const size_t index = static_cast<size_t>(stage);
  if (index >= _tutorialActiveInfoTexts.size()) return;
  if (engine::Text* label = _tutorialActiveInfoTexts[index].Get()) label->SetText(text);
}

}  // namespace game
