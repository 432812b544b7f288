/*
 * Checks which screen the controller makes active, what its stack of screens holds, and which
 * requests it refuses. Build creates the screens with Display alone on the stack, and Launch puts
 * the main menu on top. From there the tests call the controller, press the back key or tap, then
 * compare the stack, the click count and the log. One background is shared by the screens, so
 * several tests also follow whose child it is. A second fixture starts from an altered save file,
 * where a notice takes the main menu's place.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ScreenFixture.h"
#include "platform/core/Time.h"

namespace {

using UIType = game::UIController::UIType;
using Stack = std::vector<UIType>;
// Counting this log line tells a refused transition apart from a call that silently did nothing.
constexpr const char* Refused = "The display for this UI is not implemented yet...";

// Launch is left to each test, because some of them check the state before the main menu appears.
class UIControllerTest : public ui_test::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Build();
  }
};

// Before Launch the stack holds a single entry, and the background is the canvas's first child,
// which puts it behind the screens. Parked means content at y -1000, out of the way but still
// existing.
TEST_F(UIControllerTest, CreationCopiesTheBackgroundAndStartParksEveryScreenButTheFirst) {
  engine::GameObject* background = _ui->UIBackgroundGO();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->Name(), "UI Background");
  EXPECT_EQ(_ui->UICanvas()->GetTransform()->Children().front(), background->GetTransform());
  EXPECT_EQ(UIStack(), Stack{UIType::Display});

  EXPECT_TRUE(Shown(_mainMenu)) << "the first screen stands at the centre without animation";
  for (const game::UIScreen* parked :
       std::initializer_list<const game::UIScreen*>{_hud, _pause, _gameOver, _confirm, _info})
    EXPECT_EQ(parked->GetUIAnimator()->Content()->AnchoredPosition(), (engine::Vector2{0.0f, -1000.0f}))
        << parked->GetGameObject()->Name();
}

TEST_F(UIControllerTest, ThePortraitAndLandscapeReferenceResolutionsScaleBothWaysEqually) {
  auto* scaler = _ui->UICanvas()->GetComponent<engine::CanvasScaler>();
  _ui->SetDeviceOrientation(game::UIController::DeviceOrientationType::Landscape);
  EXPECT_EQ(scaler->ReferenceResolution(), (engine::Vector2{320.0f, 480.0f}));
  _ui->SetDeviceOrientation(game::UIController::DeviceOrientationType::Portrait);
  EXPECT_EQ(scaler->ReferenceResolution(), (engine::Vector2{480.0f, 320.0f}));
  EXPECT_EQ(scaler->UiScaleMode(), engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // A match of 0.5 lies midway between following the width and following the height.
  EXPECT_EQ(scaler->MatchWidthOrHeight(), 0.5f);
}

// The ordinary flows leave the stack histories a player's path through the screens
// should leave.
TEST_F(UIControllerTest, TheStackFollowsAGameFromTheMenuToGameOverAndBack) {
  Launch();
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::MainMenu}));
  // Starting a game replaces the menu entry instead of stacking on it, so the menu is not
  // underneath to return to.
  StartPlaying();
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game}));
  _ui->DisplayUIPause();
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game, UIType::Pause}));
  // Pause was pushed over the game, so hiding it uncovers the Game entry, and game over is then
  // pushed in its place.
  _ui->UIHide();
  _ui->DisplayUIGameOver();
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game, UIType::GameOver}));
  _ui->DisplayUIGame();
  // Playing again replaces GameOver with a second Game and leaves the first one below it.
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game, UIType::Game}));
  _ui->DisplayUIGameOver();
  _ui->DisplayUIMainMenu();
  // The extra Game entry does not pile up: after another game over and the return to the menu, one
  // Game remains beneath MainMenu, and that is what PreviouslyUsedUI reports.
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game, UIType::MainMenu}));
  EXPECT_EQ(_ui->ActiveUI(), UIType::MainMenu);
  EXPECT_EQ(_ui->PreviouslyUsedUI(), UIType::Game);
}

// Each transition asked for from a screen it is not defined for: refused with the log
// line after its click sound (when it has one), and nothing moves.
TEST_F(UIControllerTest, UndefinedTransitionsAreRefusedAndChangeNothing) {
  // The clicks flag records whether the operation plays its sound before it is refused.
  // DisplayUITutorial, for example, must add one refusal and no click.
  struct Case {
    const char* name;
    std::function<void(game::UIController&)> operation;
    bool clicks;
  };
  // This list is run while the HUD is active and the next one while pause is, since the same
  // operation can be valid from one screen and refused from another.
  const Case fromHud[] = {
      {"DisplayUIMainMenu", [](game::UIController& ui) { ui.DisplayUIMainMenu(); }, true},
      {"DisplayUIOptions", [](game::UIController& ui) { ui.DisplayUIOptions(); }, true},
      {"DisplayUICredits", [](game::UIController& ui) { ui.DisplayUICredits(); }, true},
      {"DisplayUIShop", [](game::UIController& ui) { ui.DisplayUIShop(); }, true},
      {"DisplayUIGame", [](game::UIController& ui) { ui.DisplayUIGame(); }, true},
  };
  const Case fromPause[] = {
      {"DisplayUIPause", [](game::UIController& ui) { ui.DisplayUIPause(); }, true},
      {"DisplayUIGameOver", [](game::UIController& ui) { ui.DisplayUIGameOver(); }, true},
      {"DisplayUITutorial", [](game::UIController& ui) { ui.DisplayUITutorial(); }, false},
      {"DisplayUIConfirm", [](game::UIController& ui) { ui.DisplayUIConfirm(); }, false},
      {"DisplayUIInfo", [](game::UIController& ui) { ui.DisplayUIInfo(); }, true},
  };
  Launch();
  StartPlaying();
  // Counts are taken before the operation and compared as differences, so earlier cases do not
  // disturb later ones. The twenty steps give a delayed change time to show itself before the
  // stack is compared.
  auto check = [&](const Case& c) {
    const Stack before = UIStack();
    const int clicks = Clicks();
    const int refusals = LogCount(Refused);
    c.operation(*_ui);
    Step(20);
    EXPECT_EQ(UIStack(), before) << c.name;
    EXPECT_EQ(LogCount(Refused), refusals + 1) << c.name;
    EXPECT_EQ(Clicks(), clicks + (c.clicks ? 1 : 0)) << c.name;
  };
  for (const Case& c : fromHud) check(c);
  EXPECT_TRUE(Shown(_hud));
  // A valid transition between the two lists, needed to make Pause the starting screen for the
  // second.
  _ui->DisplayUIPause();
  for (const Case& c : fromPause) check(c);
  EXPECT_TRUE(Shown(_pause));
  EXPECT_FALSE(Shown(_gameOver));
}

// Opening pause stops scaled time and Resume restores it, so the time scale has to be checked
// along with the stack.
TEST_F(UIControllerTest, TheBackKeyOpensPauseOnTheHudAndIsIgnoredOnPauseAndGameOver) {
  Launch();
  StartPlaying();
  BackKey();
  EXPECT_EQ(_ui->ActiveUI(), UIType::Pause);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  BackKey();
  EXPECT_EQ(_ui->ActiveUI(), UIType::Pause) << "pause is closed by its own buttons";
  EXPECT_TRUE(Click("Resume Button"));
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game}));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

  _ui->DisplayUIGameOver();
  Step(20);
  BackKey();
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game, UIType::GameOver}));
}

TEST_F(UIControllerTest, TheBackKeyOnTheMenuAsksToQuitWithTwoClicksAndNoClosesTheQuestion) {
  Launch();
  const int clicks = Clicks();
  BackKey();
  // One key press runs two operations that each play a click, hence a difference of 2.
  EXPECT_EQ(Clicks(), clicks + 2) << "the back operation and the quit question";
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::MainMenu, UIType::Confirm}));
  EXPECT_EQ(_confirm->TitleText()->GetText(), "Exit Game");
  EXPECT_EQ(_confirm->ContentText()->GetText(), "Would you like to <#FF0000FF>exit the game</color>?");
  EXPECT_TRUE(BackgroundShownBehind(_confirm));
  EXPECT_TRUE(Click("No Button"));
  // Answering No takes only the question off the stack, and no quit request is left behind.
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::MainMenu}));
  EXPECT_TRUE(BackgroundParked()) << "the main menu shows no background of its own";
  EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(UIControllerTest, ATapOnTheBackgroundClosesTheQuitQuestionButNotPause) {
  Launch();
  BackKey();
  ASSERT_EQ(_ui->ActiveUI(), UIType::Confirm);
  // The same corner tap is used on both screens: over the question it closes the top entry, over
  // pause it must change nothing.
  TapCorner();
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::MainMenu}));
  EXPECT_TRUE(BackgroundParked());
  // The parked background must also stop reacting to taps.
  EXPECT_FALSE(Background()->GetGameObject()->GetComponent<engine::Button>()->Interactable());

  StartPlaying();
  EXPECT_TRUE(Click("Pause Button"));
  ASSERT_EQ(_ui->ActiveUI(), UIType::Pause);
  EXPECT_TRUE(BackgroundShownBehind(_pause));
  TapCorner();
  EXPECT_EQ(_ui->ActiveUI(), UIType::Pause);
  EXPECT_TRUE(Shown(_pause));
}

// The question takes the shared background from game over. Closing it has to make the background a
// child of game over again, at index 0, or it would be missing or cover the content.
TEST_F(UIControllerTest, AQuestionOverGameOverClosedByTheBackKeyHandsTheBackgroundBack) {
  Launch();
  _ui->DisplayUIGame();
  _ui->DisplayUIGameOver();
  Step(20);
  _confirm->RewardBasedVideoAdCurrency();
  Step(20);
  ASSERT_EQ(_ui->ActiveUI(), UIType::Confirm);
  EXPECT_TRUE(BackgroundShownBehind(_confirm));
  BackKey();
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Game, UIType::GameOver}));
  EXPECT_TRUE(BackgroundShownBehind(_gameOver)) << "still dimming the garden behind game over";
  EXPECT_EQ(Background()->GetSiblingIndex(), 0) << "drawn behind the game-over content";
}

TEST_F(UIControllerTest, WithHidingDisabledNothingClosesAndNoClickIsPlayed) {
  Launch();
  _ui->DisableUIHide();
  const int clicks = Clicks();
  BackKey();
  // Called directly as well, so that the background's own handler is covered and not just the back
  // key.
  _ui->UIBackground();
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::MainMenu}));
  EXPECT_EQ(Clicks(), clicks);
  _ui->EnableUIHide();
  // The same key works once hiding is enabled, which shows that the switch was what blocked it
  // before.
  BackKey();
  EXPECT_EQ(_ui->ActiveUI(), UIType::Confirm);
}

// Without Launch the stack holds just Display, which has no hide. The refusal must leave that
// entry in place and not empty the stack.
TEST_F(UIControllerTest, TheHideOfAScreenWithoutOneIsRefused) {
  _ui->UIHide();
  EXPECT_EQ(LogCount("The hide for this UI is not implemented yet..."), 1);
  EXPECT_EQ(UIStack(), Stack{UIType::Display});
}

// A tampered save: the notice stands over everything for the rest of the run.
class UIControllerHackedTest : public ui_test::ScreenFixture {
 protected:
  // Build passes the callback the path of the save file, and the text written there is what the
  // save is loaded from.
  void SetUp() override {
    ScreenFixture::SetUp();
    Build([](const std::filesystem::path& saveFile) {
      // A save whose digest no longer matches its text: someone gave themselves coins.
      std::ofstream(saveFile) << "{\n  \"Version\": \"1.0.0\",\n  \"Coin\": 99999,\n  \"HashOfContents\": \"0000\"\n}";
    });
  }
};

TEST_F(UIControllerHackedTest, TheTamperedSaveNoticeCannotBeDismissed) {
  ASSERT_TRUE(_save->Hacked()) << "the save with coins added by hand reads as tampered";
  Launch();
  // The notice stands directly on Display; MainMenu is not on the stack.
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Info}));
  EXPECT_EQ(_info->TitleText()->GetText(), "Hacked");
  EXPECT_EQ(_info->ContentText()->GetText(), "Change save file back to original data!");
  EXPECT_TRUE(Shown(_info));
  EXPECT_FALSE(_info->OkButton()->Interactable());
  EXPECT_TRUE(BackgroundShownBehind(_info)) << "the notice and the background behind it cover the first screen";

  // Four ways out are tried: the button, the background, the back key and a direct request for the
  // game screen. Click returns false here because the button is not interactable.
  EXPECT_FALSE(Click("OK Button"));
  TapCorner();
  BackKey();
  _ui->DisplayUIGame();
  Step(20);
  EXPECT_EQ(UIStack(), (Stack{UIType::Display, UIType::Info}));
  EXPECT_TRUE(Shown(_info));
}

}  // namespace
