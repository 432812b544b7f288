/*
 * Moves between the game's screens in a garden built by the fixture and checks what each move does
 * to the save record, the number of saves, the time scale and the world state. Scores and coins
 * are set directly, a screen is shown through the UI controller or a click, and frames are stepped
 * so that countdowns, animations and counters can run. The time scale and the text culture are
 * static engine settings shared by all screens, so tests that rely on English grouping set it
 * first.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "platform/core/Time.h"
#include "platform/services/TextFormat.h"

namespace {

using UIType = game::UIController::UIType;
using State = game::WorldController::GameStateType;

class UIScreensTest : public ui_test::ScreenFixture {
 protected:
  // Build creates the objects that Launch then starts, so the order cannot be swapped.
  void SetUp() override {
    ScreenFixture::SetUp();
    Build();
    Launch();
  }
  game::SaveGameData& Record() { return _save->GetSaveGameData(); }
  // A game that ends with this score.
  void GameOverWithScore(int score) {
    // The helper ends five frames after starting a new game, still in the start countdown, so on
    // the next call StartPlaying has to bring the game back into play before a score is set.
    StartPlaying();
    _game->SetScore(score, 0.0f);
    _ui->DisplayUIGameOver();
    Step(20);
    _ui->DisplayUIGame();  // plays again
    Step(5);
  }
};

TEST_F(UIScreensTest, TheNewestTenScoresAreKeptNewestFirst) {
  // Eleven games go into a list of ten: the 11 lands in front and the 1 drops off the end, which
  // leaves 11 down to 2.
  for (int score = 1; score <= 11; ++score) GameOverWithScore(score);
  EXPECT_EQ(Record().GameOverScoreList, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
  EXPECT_EQ(Record().HighScore, 11);
  // The counter is not tied to the list's length, so it reaches 11.
  EXPECT_EQ(_game->GameOverCounter(), 11);
}

TEST_F(UIScreensTest, AHighScoreIsSavedBeforeTheListAndAnEqualOneIsNotRewritten) {
  GameOverWithScore(40);
  ASSERT_EQ(Record().HighScore, 40);
  StartPlaying();
  _game->SetScore(40, 0.0f);
  // Taken after the score is set and just before game over, so the difference counts only the
  // writes that game over makes.
  int saves = _save->SaveCount();
  _ui->DisplayUIGameOver();
  // 40 does not beat a best of 40, so there is one write; the 41 further down does beat it and
  // makes two.
  EXPECT_EQ(_save->SaveCount(), saves + 1) << "only the score list is written";
  _ui->DisplayUIGame();
  // Eighty frames carry the new game past its start countdown.
  Step(80);
  _game->SetScore(41, 0.0f);
  saves = _save->SaveCount();
  _ui->DisplayUIGameOver();
  EXPECT_EQ(_save->SaveCount(), saves + 2) << "the high score, then the list";
  EXPECT_EQ(Record().HighScore, 41);
}

TEST_F(UIScreensTest, TheGameOverLabelsReadWithThousandsSeparators) {
  engine::TextFormat::SetCurrentCulture({});  // English grouping
  StartPlaying();
  _game->SetScore(12345, 0.0f);
  _ui->DisplayUIGameOver();
  EXPECT_EQ(_scoreText->GetText(), "Score 12,345");
  EXPECT_EQ(_highScoreText->GetText(), "Best 12,345");
  EXPECT_EQ(_scoreView->ScoreText()->GetText(), "12,345") << "the HUD's score jumps to the final score";

  testing_support::SetFieldValues(*_gameOver, {{"_scoreWord", ""}, {"_highScoreWord", ""}});
  // Rebuilds both labels from the changed words and the unchanged score.
  _gameOver->SetScoreText();
  EXPECT_EQ(_scoreText->GetText(), " 12,345") << "an empty word leaves the space";
}

TEST_F(UIScreensTest, GameOverStopsTimeAndPlaysTheBeekeeperAndHisSweatUntilItCloses) {
  StartPlaying();
  _ui->DisplayUIGameOver();
  Step();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(_sweat->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(_sweat->IsPlaying());
  // The change of state must come through although the time scale is already 0.
  EXPECT_TRUE(_gameOverAnimator->IsInState("Worried"));
  EXPECT_TRUE(BackgroundShownBehind(_gameOver));
  EXPECT_TRUE(Click("Replay Button"));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(_sweat->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(_sweat->IsPlaying());
  EXPECT_TRUE(_gameOverAnimator->IsInState("Idle"));
  EXPECT_EQ(_world->CurrentGameState(), State::GameStartAnimation) << "a new game starts";
}

TEST_F(UIScreensTest, PauseStopsTimeOnlyWhilePausingIsAllowed) {
  _ui->DisplayUIGame();
  Step(5);  // the start countdown: no pausing
  const int clicks = Clicks();
  // Click reports true because the button does receive the press and makes its sound; it is the
  // pause itself that is refused, so the game screen stays active.
  EXPECT_TRUE(Click("Pause Button"));
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_EQ(_ui->ActiveUI(), UIType::Game);
  Step(80);
  EXPECT_TRUE(Click("Pause Button"));
  EXPECT_EQ(_ui->ActiveUI(), UIType::Pause);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // Read once the pause is in force, so that any later movement of the timer is a failure.
  const float timer = _world->GameTimer();
  Step(60);
  EXPECT_EQ(_world->GameTimer(), timer) << "the game stands still behind the pause screen";
  EXPECT_TRUE(Shown(_pause)) << "while the pause screen itself animated in";
  EXPECT_TRUE(Click("Resume Button"));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(UIScreensTest, TheMenuClearsTheGardenAfterAGameAndCountsEveryShowing) {
  // The counter follows showings of the menu rather than games played: 1 at launch, then 2 when
  // Home leads back to it.
  EXPECT_EQ(Record().GamePlayCounter, 1) << "the first showing after launch counts";
  StartPlaying();
  EXPECT_EQ(_world->CurrentGameState(), State::GamePlaying);
  EXPECT_TRUE(Click("Pause Button"));
  EXPECT_TRUE(Click("Pause Home Button"));
  EXPECT_EQ(UIStack(), (std::vector<UIType>{UIType::Display, UIType::MainMenu}));
  EXPECT_EQ(_world->CurrentGameState(), State::GameNotPlaying);
  // Leaving by way of the pause screen has to undo the time scale of 0 that pausing set.
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(Record().GamePlayCounter, 2);
  EXPECT_TRUE(Shown(_mainMenu));
  EXPECT_FALSE(Shown(_hud));
}

TEST_F(UIScreensTest, TheRewardButtonIsOfferedOnlyBetweenGames) {
  engine::GameObject* reward = engine::GameObject::Create("Reward Video Ad Button", _hud->GetTransform());
  // The field takes an object as its scene path, so the button has to exist under the HUD before
  // it can be wired.
  testing_support::SetFieldValues(*_hud,
                                  {{"_rewardBasedVideoAdCurrencyButtonGameObject", testing_support::PathOf(reward)}});
  _ui->DisplayUIGame();
  EXPECT_FALSE(reward->ActiveSelf());
  _hud->Hide(false);
  EXPECT_TRUE(reward->ActiveSelf());
}

// The counters count on game time to the record's value.
TEST_F(UIScreensTest, TheCoinDisplayCountsUpOnGameTimeAndStartsAgainFromWhatItShows) {
  engine::TextFormat::SetCurrentCulture({});
  _game->SetCoin(90, 0.0f);
  EXPECT_EQ(_coinView->CoinText()->GetText(), "90");
  _game->AddCoin(10, 0.25f);
  EXPECT_EQ(_coinView->CoinAmount(), 90);
  // Six frames fall short of the 0.25 second count, so the number shown lies strictly between 90
  // and 100.
  Step(6);
  const int partway = _coinView->CoinAmount();
  EXPECT_GT(partway, 90);
  EXPECT_LT(partway, 100);
  _game->AddCoin(100, 0.25f);  // a second change during the count
  EXPECT_EQ(_coinView->CoinAmount(), partway) << "counts on from the value on screen";
  // Twenty frames finish the second count at 90 + 10 + 100 = 200.
  Step(20);
  EXPECT_EQ(_coinView->CoinText()->GetText(), "200");

  engine::Time::SetTimeScale(0.0f);
  // The amount owned falls to 150, but the display stays on 200 because its count needs running
  // game time.
  _game->RemoveCoin(50, 0.25f);
  Step(30);
  EXPECT_EQ(_coinView->CoinAmount(), 200) << "no count while time stands still";
  _game->SetCoin(1234567, 0.0f);
  EXPECT_EQ(_coinView->CoinText()->GetText(), "1,234,567") << "a duration of 0 shows the value at once";
  // The scale is a static setting that would outlast this test, so it is put back.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
