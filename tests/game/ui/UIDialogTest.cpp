/*
 * Checks the question dialog and the notice dialog: their texts, how they sit on the screen stack,
 * and what answering Yes sets off. The fixture launches to the main menu, and tests that need
 * pause or game over go there first. Asking a question or giving a notice stores its kind and
 * texts and then requests the display, so the texts can change even when the dialog does not
 * appear. The Yes tests follow the answer into the save, the game's counters, the ads and the
 * application.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ScreenFixture.h"
#include "platform/services/Application.h"

namespace {

using UIType = game::UIController::UIType;
using Stack = std::vector<UIType>;

class UIDialogTest : public ui_test::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Build();
    Launch();
  }
  // Title and Content read the question dialog; tests of notices read _info directly.
  std::string Title() const { return _confirm->TitleText()->GetText(); }
  std::string Content() const { return _confirm->ContentText()->GetText(); }
};

TEST_F(UIDialogTest, EveryQuestionReadsAsWrittenWithItsColouredWords) {
  const struct {
    std::function<void(game::UIConfirm&)> ask;
    const char* title;
    const char* content;
  } questions[] = {
      {[](game::UIConfirm& c) { c.QuitApplication(); }, "Exit Game",
       "Would you like to <#FF0000FF>exit the game</color>?"},
      {[](game::UIConfirm& c) { c.EnableTutorial(); }, "Display Tutorial",
       "Would you like the tutorial to be played on the next game play?"},
      {[](game::UIConfirm& c) { c.ResetGame(); }, "Reset Game",
       "Are you sure you want to <#FF0000FF>reset the game</color>?"},
      {[](game::UIConfirm& c) { c.RewardBasedVideoAdCurrency(); }, "Reward Video Ad",
       "View this ad to receive <#FFC700FF>50 coins</color>?"},
      {[](game::UIConfirm& c) { c.MissionComplete(); }, "Mission Complete",
       "Would you like to claim your <#3FBF4AFF>mission reward</color> now?"},
  };
  for (const auto& q : questions) {
    q.ask(*_confirm);
    EXPECT_EQ(Title(), q.title);
    EXPECT_EQ(Content(), q.content);
    EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::MainMenu, UIType::Confirm}));
    // Each question is closed before the next is asked, so the expected stack has exactly one
    // Confirm on top of the menu in every pass.
    _ui->UIHide();
    Step(10);
  }
}

TEST_F(UIDialogTest, EveryNoticeReadsAsWritten) {
  const struct {
    std::function<void(game::UIInfo&)> tell;
    const char* title;
    // A string and not a pointer, because the version notice is put together at run time: version
    // 1.0.0 would read v1.0.0.
    std::string content;
  } notices[] = {
      {[](game::UIInfo& i) { i.FailedInternetConnection(); }, "Rewarded Ad",
       "Please check your internet connection and try again."},
      {[](game::UIInfo& i) { i.VersionInfo(); }, "Version", "v" + std::string(engine::Application::Version())},
      {[](game::UIInfo& i) { i.SentFeedback(); }, "Feedback", "Successfully sent. Thank you for the feedback!"},
      {[](game::UIInfo& i) { i.FailedShopItemPurchase(); }, "Purchase",
       "Purchase failed, not enough <#FFC700FF>coins</color>."},
      {[](game::UIInfo& i) { i.FailedToLoadRewardBasedVideoAd(); }, "Rewarded Ad",
       "Rewarded ad is not available. Please try again later!"},
  };
  for (const auto& n : notices) {
    n.tell(*_info);
    Step(10);
    EXPECT_EQ(_info->TitleText()->GetText(), n.title);
    EXPECT_EQ(_info->ContentText()->GetText(), n.content);
    EXPECT_TRUE(_info->OkButton()->Interactable());
    // Unlike the questions, each notice is closed through its own button, which must bring the
    // stack back to the menu.
    EXPECT_TRUE(Click("OK Button"));
    EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::MainMenu}));
  }
}

TEST_F(UIDialogTest, TheCurrencyMatchesItsLabelsColourAndAlwaysTakesAnS) {
  testing_support::SetFields(*_game, R"({"_currencyName": "Gems", "_currencyColorType": "MatchCurrencyTextColor"})");
  engine::Text* label = _coinView->CoinText();
  label->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
  testing_support::SetFieldValues(
      *_game,
      {{"_currencySprite", ""}, {"_currencyColorText", testing_support::PathOf(label)}, {"_defaultIconSprite", ""}});
  // The amount in the question comes from the ads object, while the name and colour come from the
  // game object.
  testing_support::SetFields(*_ads, R"({"_admobRewardBasedVideoRewardAmount": 25})");
  _confirm->RewardBasedVideoAdCurrency();
  // Traced through: the label's blue (0, 0, 1, 1) becomes 0000FFFF, the amount is 25, and Gems is
  // put in lower case with an s added whatever its ending, giving gemss.
  EXPECT_EQ(Content(), "View this ad to receive <#0000FFFF>25 gemss</color>?");
}

// With a question on top the notice is not displayed and the stack stays as it was, yet its kind
// is already the new one. Info() therefore does not tell whether the notice is visible.
TEST_F(UIDialogTest, ANoticeOverAQuestionOnlyChangesItsTexts) {
  _confirm->QuitApplication();
  _info->SentFeedback();
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::MainMenu, UIType::Confirm}));
  EXPECT_EQ(_info->Info(), game::UIInfo::InfoType::SentFeedback);
  EXPECT_FALSE(Shown(_info));
}

TEST_F(UIDialogTest, AQuestionOverPauseIsRefusedButKeepsItsTexts) {
  StartPlaying();
  _ui->DisplayUIPause();
  _confirm->ResetGame();
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game, UIType::Pause}));
  // The question's kind is stored before the display is refused, so it remains set although
  // Confirm never reaches the stack.
  EXPECT_EQ(_confirm->Confirm(), game::UIConfirm::ConfirmType::ResetGame);
  EXPECT_EQ(LogCount("The display for this UI is not implemented yet..."), 1);
}

TEST_F(UIDialogTest, YesQuitsTheGame) {
  _confirm->QuitApplication();
  Step(10);
  EXPECT_TRUE(Click("Yes Button"));
  EXPECT_TRUE(engine::Application::QuitRequested());
  // The quit request is kept by the application and not by the fixture, so the test clears it.
  engine::Application::ClearQuitRequest();
}

TEST_F(UIDialogTest, YesOnTheRewardedAdClosesTheQuestionAndAsksTheAdsForTheVideo) {
  // The null network never loads one: the player hears that no ad is available.
  engine::Application::SetInternetReachabilityOverride(
      engine::Application::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The override above reports a local network, so the answer gets past the connection check and
  // reaches the ads. It is removed again at the end of the test.
  StartPlaying();
  _ui->DisplayUIGameOver();
  _confirm->RewardBasedVideoAdCurrency();
  Step(10);
  const int clicks = Clicks();
  EXPECT_TRUE(Click("Yes Button"));
  // A lower bound, since the notice that follows can add a click of its own.
  EXPECT_GE(Clicks(), clicks + 1);
  // The question has left the stack before the notice arrives, so Info lies directly on GameOver.
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game, UIType::GameOver, UIType::Info}));
  EXPECT_EQ(_info->Info(), game::UIInfo::InfoType::FailedToLoadRewardBasedVideoAd);
  EXPECT_EQ(LogCount("Rewarded ad not shown: none is loaded."), 1);
  engine::Application::SetInternetReachabilityOverride(std::nullopt);
}

TEST_F(UIDialogTest, YesOnTheTutorialQuestionSwitchesTheTutorialOnAndSaves) {
  // Switched off first, so that the later check can only pass if Yes turns it on.
  _save->GetSaveGameData().TutorialEnabled = false;
  _confirm->EnableTutorial();
  // Counted after the question is asked, so the extra save belongs to the answer.
  const int saves = _save->SaveCount();
  _confirm->Yes();
  EXPECT_TRUE(_save->GetSaveGameData().TutorialEnabled);
  EXPECT_GT(_save->SaveCount(), saves);
  EXPECT_EQ(_ui->ActiveUI(), UIType::MainMenu);
}

TEST_F(UIDialogTest, YesOnResetClearsCoinsScoreAndCountersWithAQuarterSecondCount) {
  // The coins, a score list and a play count are filled in first, so that each cleared value is a
  // real change.
  _game->SetCoin(80, 0.0f);
  _save->GetSaveGameData().GameOverScoreList = {5, 3};
  _game->IncrementGamePlayCounter();
  _confirm->ResetGame();
  _confirm->Yes();
  EXPECT_EQ(_save->GetSaveGameData().Coin, 0);
  EXPECT_TRUE(_save->GetSaveGameData().GameOverScoreList.empty()) << "the whole record starts again";
  EXPECT_EQ(_game->GamePlayCounter(), 0);
  // The record drops to 0 at once while the view still holds 80. Twenty steps then outlast the
  // quarter-second count, and the view reaches 0 as well.
  EXPECT_EQ(_coinView->CoinAmount(), 80) << "the display counts down";
  Step(20);
  EXPECT_EQ(_coinView->CoinAmount(), 0);
}

}  // namespace
