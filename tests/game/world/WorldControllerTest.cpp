/*
 * Drives the world controller through its states in the small garden of WorldFixture and checks
 * the start, continue and game-over countdowns, the game timer with its bar and warning, the score
 * and the bee waves. Tests of a running game begin with PlayGame, change something through the
 * controller, step some frames and compare with the timings in _settings. A step is a sixtieth of
 * a second unless a length is given, and each countdown lasts one second, so 61 or 62 steps run
 * one out. Screens pushed in front of the game screen hold all of this still.
 */
#include <gtest/gtest.h>

#include <set>

#include "WorldFixture.h"
#include "platform/core/Time.h"

using game::WorldController;
using State = WorldController::GameStateType;
using UIType = game::UIController::UIType;

namespace world_test {
namespace {

class WorldControllerTest : public WorldFixture {};

TEST_F(WorldControllerTest, StartGameIsIgnoredDuringTheStartCountdown) {
  ShowGameScreen();
  _world->StartGame();
  // Half of the one-second countdown, so a restart would show as a jump back to the full time.
  Step(30);
  const float remaining = _world->CurrentGameStartAnimationTime();
  ASSERT_LT(remaining, _settings.gameStartAnimationTime);
  _world->StartGame();
  EXPECT_EQ(_world->CurrentGameStartAnimationTime(), remaining);
  EXPECT_EQ(_world->CurrentGameState(), State::GameStartAnimation);
  EXPECT_FALSE(_pause->PauseEnabled()) << "no pause during the countdown";
}

TEST_F(WorldControllerTest, StartGameElsewhereRestartsTheCountdownZeroesTheScoreAndEmptiesThePools) {
  PlayGame();
  Step(200);
  ASSERT_GT(Score(), 0);
  ASSERT_GT(ActiveBeesAt(InitialX), 0);
  // A shrunken hive and a half-empty timer are the traces of play that StartGame has to wipe out.
  _hive->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
  _world->AddGameTime(-50.0f);

  _world->StartGame();
  EXPECT_EQ(_world->CurrentGameState(), State::GameStartAnimation);
  EXPECT_EQ(_world->PreviousGameState(), State::GamePlaying);
  EXPECT_EQ(_world->CurrentGameStartAnimationTime(), _settings.gameStartAnimationTime);
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(ActiveBeesAt(InitialX) + ActiveBeesAt(WaveX), 0) << "every bee back in its pool";
  EXPECT_EQ(_hive->GetTransform()->LocalScale().x, 1.0f) << "the garden is fresh from the countdown's start";
  // Checked before any frame has run: the reset belongs to StartGame itself, not to the end of the
  // countdown.
  EXPECT_EQ(_world->GameTimer(), _settings.totalGameTime) << "no half-drained timer over the countdown";
  EXPECT_EQ(_timerImage->FillAmount(), 1.0f);

  Step(62);
  EXPECT_EQ(_world->CurrentGameState(), State::GamePlaying);
  // The previous state is GameStart, not GameStartAnimation: the controller passes through it
  // between the countdown and play.
  EXPECT_EQ(_world->PreviousGameState(), State::GameStart);
  EXPECT_EQ(_hive->GetTransform()->LocalScale().x, 1.0f);
  // The frames of play within the 62 steps have already taken a little off the timer.
  EXPECT_GT(_world->GameTimer(), _settings.totalGameTime - 0.1f) << "the timer starts full again";
  EXPECT_EQ(_timerImage->FillAmount(), _world->GameTimer() / _settings.totalGameTime);
}

TEST_F(WorldControllerTest, TimerRunningOutEndsTheGameWithoutADrain) {
  PlayGame();
  // Leaves 0.01 on the timer, which the next playing frame takes to zero or below.
  _world->AddGameTime(-_world->GameTimer() + 0.01f);
  Step();
  EXPECT_EQ(_world->CurrentGameState(), State::GameOverAnimation);
  EXPECT_FALSE(_world->TimerDrainRunning());
  EXPECT_LE(_world->GameTimer(), 0.0f);
  EXPECT_FALSE(_timerAnimator->GetGameObject()->ActiveSelf()) << "the timer's visual goes away instead";
  Step(61);
  EXPECT_EQ(_world->CurrentGameState(), State::GameOver);
  EXPECT_TRUE(_pause->PauseEnabled());
}

TEST_F(WorldControllerTest, ABeeBombEndingDrainsTheBarAndKeepsTheTimer) {
  PlayGame();
  const float timer = _world->GameTimer();
  const float fill = _timerImage->FillAmount();
  _world->GameOver();
  EXPECT_EQ(_world->CurrentGameState(), State::GameOverAnimation);
  EXPECT_TRUE(_world->TimerDrainRunning());
  _world->GameOver();  // a second bomb changes nothing
  EXPECT_EQ(_world->CurrentGameOverAnimationTime(), _settings.gameOverAnimationTime);
  // With the step run at once these make 21, so the bar falls by 1.5 x 21 / 60 = 0.525.
  Step(20);
  EXPECT_EQ(_world->GameTimer(), timer);
  // The first step of the drain runs at once, in the frame the game ends.
  EXPECT_NEAR(_timerImage->FillAmount(), fill - 1.5f * 21.0f / 60.0f, 1e-4f) << "1.5 fill units per second";
  EXPECT_TRUE(_timerAnimator->GetGameObject()->ActiveSelf());
  // Another second at 1.5 units is more than a whole bar, so the drain has to stop at exactly 0
  // and not go below it.
  Step(60);
  EXPECT_EQ(_timerImage->FillAmount(), 0.0f);
  EXPECT_FALSE(_world->TimerDrainRunning());
}

TEST_F(WorldControllerTest, AnotherScreenInFrontFreezesCountdownsScoreAndTimer) {
  // `enter` begins a countdown and `countdown` reads what is left of it, so that one loop can
  // check all three.
  struct Case {
    const char* name;
    std::function<void(WorldController&)> enter;
    std::function<float(const WorldController&)> countdown;
  };
  const std::vector<Case> cases{
      {"start", [](WorldController& w) { w.StartGame(); },
       [](const WorldController& w) { return w.CurrentGameStartAnimationTime(); }},
      {"continue", [](WorldController& w) { w.UIGameContinuePassed(); },
       [](const WorldController& w) { return w.CurrentGameContinueAnimationTime(); }},
      {"game over", [](WorldController& w) { w.GameOver(); },
       [](const WorldController& w) { return w.CurrentGameOverAnimationTime(); }},
  };
  // StartGame is ignored during the start countdown, so the first case needs a game that is
  // already playing.
  PlayGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.enter(*_world);
    // Each case runs its countdown for only 10 + 10 of 60 frames, so it is still going when the
    // next case takes over.
    Step(10);
    _ui->PushUI(UIType::Pause);
    const float before = c.countdown(*_world);
    // Twice the length of a countdown: one that was not frozen would have run out.
    Step(120);
    EXPECT_EQ(c.countdown(*_world), before);
    _ui->PopUI();
    Step(10);
    EXPECT_LT(c.countdown(*_world), before);
  }

  // The last case leaves a game-over countdown running, so that game is cleared before a new one
  // starts.
  _world->ClearGame();
  PlayGame();
  Step(30);
  _ui->PushUI(UIType::Pause);
  const float timer = _world->GameTimer();
  const float fraction = _world->ScoreFraction();
  const int score = Score();
  Step(180);
  EXPECT_FALSE(_world->GamePlaying());
  EXPECT_EQ(_world->GameTimer(), timer);
  EXPECT_EQ(_world->ScoreFraction(), fraction);
  EXPECT_EQ(Score(), score);
}

TEST_F(WorldControllerTest, SpawnCountsFollowTheBoundsExclusiveForTheFirstBeesInclusiveForAWave) {
  std::set<int> initialCounts;
  std::set<int> waveCounts;
  // The sets gather every count seen over 40 fixed seeds. Comparing them whole asks that each
  // allowed number turns up and that no other does: from the bounds 3 and 5, 3 or 4 first bees but
  // 3, 4 or 5 in a wave.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    // Bees left from the seed before would be counted again.
    _world->ClearGame();
    PlayGame();
    initialCounts.insert(ActiveBeesAt(InitialX));
    Step(4 * 60);  // a wave spaces its bees at most half a second apart
    waveCounts.insert(ActiveBeesAt(WaveX));
    // A wave still running would make the count above too low.
    EXPECT_FALSE(_world->BeeWaveRunning());
  }
  EXPECT_EQ(initialCounts, (std::set<int>{3, 4}));
  EXPECT_EQ(waveCounts, (std::set<int>{3, 4, 5}));
}

TEST_F(WorldControllerTest, ABombWaveOfOneOrTwoArrivesOnTheFirstPlayingFrameOfTheFirstGame) {
  PlayGame();
  // Three seconds are far less than the 60 of beeBombSpawnTime, so these bombs did not wait for
  // that interval.
  Step(3 * 60);
  const int bombs = ActiveBeesAt(WaveX, true);
  EXPECT_GE(bombs, 1);
  EXPECT_LE(bombs, 2);
}

TEST_F(WorldControllerTest, AddGameTimeCapsAtTheFullTimerAndANegativeExcessEndsTheGameNextFrame) {
  PlayGame();
  _world->AddGameTime(1000.0f);
  EXPECT_EQ(_world->GameTimer(), _settings.totalGameTime);

  // Takes 105 from a full timer of 100, which leaves it at -5.
  _world->AddGameTime(-(_settings.totalGameTime + 5.0f));
  EXPECT_EQ(_world->CurrentGameState(), State::GamePlaying) << "nothing happens until a playing frame";
  Step();
  EXPECT_EQ(_world->CurrentGameState(), State::GameOverAnimation);
}

TEST_F(WorldControllerTest, TheWarningPlaysFromFortyPercentAndStopsWithTheScaleRestored) {
  PlayGame();
  // Takes 60 and gives back 0.5, so the timer stands just above 40 of 100: one frame does not
  // reach the mark, 30 more do.
  _world->AddGameTime(-(0.6f * _settings.totalGameTime) + 0.5f);
  Step();
  EXPECT_FALSE(_timerAnimator->Enabled());
  Step(30);
  EXPECT_TRUE(_timerAnimator->Enabled());
  // Stands in for a pulse caught halfway; switching the animator off would not by itself bring the
  // scale back.
  _timerAnimator->GetTransform()->SetLocalScale({1.2f, 1.2f, 1.0f});
  // Lifts the timer from just under 40 to about 50, above the mark again.
  _world->AddGameTime(10.0f);
  Step();
  EXPECT_FALSE(_timerAnimator->Enabled());
  EXPECT_EQ(_timerAnimator->GetTransform()->LocalScale(), engine::Vector3::One());
}

TEST_F(WorldControllerTest, ATwoSecondFrameAddsOnePoint) {
  PlayGame();
  const int before = Score();
  const float fraction = _world->ScoreFraction();
  // One frame that lasts two seconds.
  Step(1, 2.0);
  EXPECT_EQ(Score(), before + 1);
  // The time is worth two points, but a single frame pays out only one; the other stays in the
  // fraction.
  EXPECT_FLOAT_EQ(_world->ScoreFraction(), fraction + 1.0f);
}

TEST_F(WorldControllerTest, GamePlayingNeedsTheGameScreenInFront) {
  PlayGame();
  EXPECT_TRUE(_world->GamePlaying());
  _ui->PushUI(UIType::Tutorial);
  EXPECT_FALSE(_world->GamePlaying());
  _ui->PopUI();
  _world->UIGameContinuePassed();
  Step(62);
  // Play after a continue has a state of its own, and GamePlaying must be true in it as well.
  EXPECT_EQ(_world->CurrentGameState(), State::GameContinuePlaying);
  EXPECT_EQ(_world->PreviousGameState(), State::GameContinue);
  EXPECT_TRUE(_world->GamePlaying());
}

// No game is started here: the counters begin at 0 with a new controller and take calls in any
// state. The uneven numbers 2, 1 and 1 would show a hive break landing in another counter.
TEST_F(WorldControllerTest, TutorialCountersCount) {
  _world->AddHiveBreakCount();
  _world->AddHiveBreakCount();
  _world->AddHoneyCount();
  _world->AddAcornFlickCount();
  EXPECT_EQ(_world->HiveBreakCount(), 2);
  EXPECT_EQ(_world->HoneyCount(), 1);
  EXPECT_EQ(_world->AcornFlickCount(), 1);
}

}  // namespace
}  // namespace world_test
