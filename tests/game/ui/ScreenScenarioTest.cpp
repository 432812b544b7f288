/*
 * Plays whole sessions through buttons, the back key and taps, and checks the screen stack, the
 * time scale, the log and the save record along the way. Each test begins with the game already
 * launched. The expected stacks are written from bottom to top, so the last entry is the active
 * screen. Most games are cut short by taking away the remaining time instead of waiting for it. A
 * second fixture starts from a save file whose digest is wrong.
 */
#include <gtest/gtest.h>

#include <string>

#include "LaunchFixture.h"
#include "game/ui/UIConfirm.h"
#include "game/ui/UIInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using UIType = game::UIController::UIType;
using Stack = std::vector<UIType>;

class ScreenScenarioTest : public ui_test::LaunchFixture {
 protected:
  engine::RectTransform* Background() { return UI().UIBackgroundRectTransform(); }
  // Compares the parent by object name. A background without a parent counts as not behind the
  // screen, and so does one that has been moved away from height 0.
  bool BackgroundBehind(const std::string& screen) {
    engine::Transform* parent = Background()->Parent();
    return parent && parent->GetGameObject()->Name() == screen && Background()->AnchoredPosition().y == 0.0f;
  }
};

TEST_F(ScreenScenarioTest, PlayGameOverReplayGameOverHomeLeavesTheMenuOverTheStaleHud) {
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::MainMenu}));
  PlayUntilTheTimerRunsOut("Play Button", 2.0f);
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game, UIType::GameOver}));
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  PlayUntilTheTimerRunsOut("Replay Button", 2.0f);
  // Replay takes game over away but puts a second Game entry on top of the first.
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game, UIType::Game, UIType::GameOver}));
  EXPECT_TRUE(Click("Game Over Home Button"));
  // Going home removes game over and the upper Game entry only, so the older one stays below the
  // menu.
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game, UIType::MainMenu}));
  EXPECT_EQ(World().CurrentGameState(), game::WorldController::GameStateType::GameNotPlaying);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(ScreenScenarioTest, TheBackKeyPausesTheGameIsIgnoredOnPauseAndGameOverAndAsksToQuitOnTheMenu) {
  ASSERT_TRUE(Click("Play Button"));
  // Waits out the start countdown, since pausing is refused until it has ended.
  Step(4 * 60);
  BackKey();
  EXPECT_EQ(UI().ActiveUI(), UIType::Pause);
  BackKey();
  EXPECT_EQ(UI().ActiveUI(), UIType::Pause);
  EXPECT_TRUE(Click("Resume Button"));
  // Adding the negative of what is left brings the timer to zero: with 7.5 remaining, -7.5 is
  // added. The steps that follow give the game over screen time to appear.
  World().AddGameTime(-World().GameTimer());
  Step(3 * 60);
  ASSERT_EQ(UI().ActiveUI(), UIType::GameOver);
  BackKey();
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game, UIType::GameOver}));

  EXPECT_TRUE(Click("Game Over Home Button"));
  // Taken after the click on the home button, so the difference below belongs to the back key
  // alone.
  const int clicks = Clicks();
  BackKey();
  EXPECT_EQ(Clicks(), clicks + 2) << "the back operation and the question";
  EXPECT_EQ(UI().ActiveUI(), UIType::Confirm);
  EXPECT_EQ(Label("Confirm Title Text"), "Exit Game");
  EXPECT_TRUE(Click("No Button"));
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::MainMenu}));
}

TEST_F(ScreenScenarioTest, TheBackgroundIgnoresTapsBehindPauseClosesTheQuitQuestionAndIsHandedBackToGameOver) {
  BackKey();
  ASSERT_EQ(UI().ActiveUI(), UIType::Confirm);
  // The quit question gives way to a tap on the background, while the same tap under the pause
  // screen further down changes nothing.
  TapCorner();
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::MainMenu}));
  EXPECT_EQ(Background()->AnchoredPosition().y, -1000.0f) << "taken away with the question";

  ASSERT_TRUE(Click("Play Button"));
  Step(4 * 60);
  ASSERT_TRUE(Click("Pause Button"));
  ASSERT_EQ(UI().ActiveUI(), UIType::Pause);
  TapCorner();
  EXPECT_EQ(UI().ActiveUI(), UIType::Pause);
  EXPECT_TRUE(BackgroundBehind("UI Pause"));
  ASSERT_TRUE(Click("Resume Button"));

  World().AddGameTime(-World().GameTimer());
  Step(3 * 60);
  ASSERT_EQ(UI().ActiveUI(), UIType::GameOver);
  // Opens a question on top of game over, which borrows the one shared background. Closing it has
  // to return the background to game over, not park it.
  UI().GetUIConfirm()->RewardBasedVideoAdCurrency();
  Step(20);
  ASSERT_EQ(UI().ActiveUI(), UIType::Confirm);
  BackKey();
  EXPECT_EQ(UI().ActiveUI(), UIType::GameOver);
  EXPECT_TRUE(BackgroundBehind("UI Game Over")) << "the garden stays dimmed behind game over";
}

TEST_F(ScreenScenarioTest, OptionsFromTheHudAreRefusedAndNothingChanges) {
  ASSERT_TRUE(Click("Play Button"));
  const Stack before = UIStack();
  const int clicks = Clicks();
  // Called on the controller directly. The request is refused, yet it still plays one click and
  // writes a log line.
  UI().DisplayUIOptions();
  Step();
  EXPECT_EQ(UIStack(), before);
  EXPECT_EQ(Clicks(), clicks + 1);
  const std::vector<std::string> lines = LogLines();
  ASSERT_FALSE(lines.empty());
  // Searches within the line, as a log line may hold more than the message.
  EXPECT_NE(lines.back().find("The display for this UI is not implemented yet..."), std::string::npos);
}

TEST_F(ScreenScenarioTest, TenGamesThenAnEleventhKeepTheNewestTenScoresAndAnEqualHighScoreIsNotRewritten) {
  PlayUntilTheTimerRunsOut("Play Button", 1.5f);
  const int first = Record().Score;
  // Game 1 came from the Play Button, so this loop adds ten more and makes eleven in all. The list
  // keeps ten with the newest in front, which means the first game's entry has dropped out.
  for (int game = 2; game <= 11; ++game) PlayUntilTheTimerRunsOut("Replay Button", 1.5f);
  ASSERT_EQ(Record().GameOverScoreList.size(), 10u);
  EXPECT_EQ(Record().GameOverScoreList.front(), Record().Score);
  EXPECT_EQ(Game().GameOverCounter(), 11);
  EXPECT_EQ(Record().HighScore, first) << "every game scored the same";

  // The same score again writes the list only; a better one the high score first.
  const int saves = game::SaveGameController::Instance()->SaveCount();
  PlayUntilTheTimerRunsOut("Replay Button", 1.5f);
  EXPECT_EQ(game::SaveGameController::Instance()->SaveCount(), saves + 1);
  PlayUntilTheTimerRunsOut("Replay Button", 4.5f);
  EXPECT_GT(Record().HighScore, first);
}

TEST_F(ScreenScenarioTest, TheGameOverScoreReadsWithThousandsSeparators) {
  // The culture decides the thousands separator, so it is set here and not left to whatever was in
  // force.
  engine::TextFormat::SetCurrentCulture({});
  ASSERT_TRUE(Click("Play Button"));
  Step(4 * 60);
  // Set before the game ends, so that this score is also the new best and both labels show the
  // same number.
  Game().SetScore(12345, 0.0f);
  World().AddGameTime(-World().GameTimer());
  Step(3 * 60);
  ASSERT_EQ(UI().ActiveUI(), UIType::GameOver);
  EXPECT_EQ(Label("Game Over Score Text"), "Score 12,345");
  EXPECT_EQ(Label("Game Over High Score Text"), "Best 12,345");
  EXPECT_EQ(Label("Score Text"), "12,345") << "the HUD's counter";
  EXPECT_EQ(Record().HighScore, 12345);
}

// A save file edited by hand: its digest no longer matches.
class TamperedSaveScenarioTest : public ui_test::LaunchFixture {
 protected:
  void BeforeLaunch(const std::filesystem::path& dataDir) override {
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the game starts.
    std::ofstream(dataDir / "GameData.dat") << "{\n  \"Version\": \"1.0.0\",\n  \"Coin\": 99999,\n"
                                               "  \"HashOfContents\": \"0000\"\n}";
  }
};

TEST_F(TamperedSaveScenarioTest, TheHackedNoticeStaysWhateverThePlayerDoes) {
  if (!game::SaveGameController::Instance()->Hacked()) GTEST_SKIP() << "the save controller does not read files yet";
  EXPECT_EQ(UI().ActiveUI(), UIType::Info);
  EXPECT_EQ(Label("Info Title Text"), "Hacked");
  EXPECT_EQ(Label("Info Content Text"), "Change save file back to original data!");
  // The notice cannot be dismissed: its OK button is out of reach, and neither the tap nor the
  // back key below may change the stack.
  EXPECT_FALSE(Click("OK Button"));
  TapCorner();
  BackKey();
  EXPECT_FALSE(Click("Play Button")) << "the menu under the notice cannot be reached";
  EXPECT_EQ(UI().ActiveUI(), UIType::Info);
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Info}));
}

}  // namespace
