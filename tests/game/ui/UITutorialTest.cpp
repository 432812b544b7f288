/*
 * Opens the tutorial by a new player's first Play and checks its page buttons, dots, decorations
 * and refused moves; a second fixture covers Play with the tutorial switched off. There are five
 * pages, counted from 0, and page moves are made by calling the handlers of the page buttons
 * directly. Entering a page, meeting its goal and reaching the end of the last stage are separate
 * steps that each decide anew which buttons appear. Visibility is judged by whether an object can
 * be found by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "game/animators/AnimatorLifeCycle.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIScrollRectSnapScroll.h"
#include "game/ui/UITutorial.h"
#include "platform/scene/EnumNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/DesignerFields.h"

namespace {

using UIType = game::UIController::UIType;
using ButtonDisplay = game::UITutorial::TutorialButtonDisplayType;

// The tutorial pages of the shipped game, opened by a new player's first Play.
class UITutorialTest : public ui_test::LaunchFixture {
 protected:
  // Makes Play lead to the tutorial. The other fixture below leaves this alone, and there Play
  // goes straight to the game.
  bool NewPlayer() const override { return true; }

  game::UITutorial& Tutorial() { return *UI().GetUITutorial(); }
  // The assertion macros return from the function they stand in, so this helper has to return
  // void.
  void Open() {
    ASSERT_TRUE(Click("Play Button"));
    ASSERT_EQ(UI().ActiveUI(), UIType::Tutorial);
  }
  // Relies on Find giving null for a button that is switched off.
  static bool Shown(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }
  // Which of previous, next and play are on the screen.
  static std::string Buttons() {
    // One digit for each button in the order of the list: "011" means no previous button, but next
    // and play.
    std::string shown;
    for (const char* button : {"Previous Tutorial Page Button", "Next Tutorial Page Button", "Play Game Button"})
      shown += Shown(button) ? "1" : "0";
    return shown;
  }
  engine::Transform& Page(int page) { return *Tutorial().TutorialPageContainer()->GetChild(page); }
  std::vector<game::AnimatorLifeCycle*> Animators(int page) {
    return Page(page).GetGameObject()->GetComponentsInChildren<game::AnimatorLifeCycle>(true);
  }
  engine::Transform& Dots() { return *engine::GameObject::Find("Tutorial Page Index")->GetTransform(); }
};

// What the page buttons show, type by type: on entering page 2, once its goal is met, on
// entering the last page, and once the last goal is met.
TEST_F(UITutorialTest, EachButtonDisplayTypeShowsThePageButtonsAsItsNameSays) {
  struct Case {
    ButtonDisplay type;
    // Each string has the form that Buttons() returns. With WhenCompleteBothButtons a page shows
    // "000" until its goal is met and "110" afterwards; on the last page the play button joins in,
    // which gives "111".
    std::string entered, complete, lastEntered, lastComplete;
  };
  const Case cases[] = {
      {ButtonDisplay::AlwaysBothButtons, "110", "110", "111", "111"},
      {ButtonDisplay::AlwaysNextButton, "010", "010", "011", "011"},
      {ButtonDisplay::WhenCompleteBothButtons, "000", "110", "000", "111"},
      {ButtonDisplay::WhenCompleteNextButton, "000", "010", "000", "011"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.type));
    testing_support::SetFieldValues(Tutorial(), {{"_tutorialButtonDisplayType", engine::EnumName(c.type)}});
    // Going back to the first page and on again makes the next page be entered under the new
    // display type. The "000" cases also need the goal met in the previous round to be forgotten.
    Tutorial().FirstTutorialPage();
    Tutorial().NextTutorialPageUsingNextButton();
    EXPECT_EQ(Buttons(), c.entered);
    Tutorial().TutorialCheckpointComplete();
    EXPECT_EQ(Buttons(), c.complete);
    // Three moves from page 1 end on page 4, the last. The handler turns the page even though the
    // goals on the way are not met.
    for (int page = 2; page <= 4; ++page) Tutorial().NextTutorialPageUsingNextButton();
    EXPECT_EQ(Buttons(), c.lastEntered);
    Tutorial().TutorialCheckpointComplete();
    EXPECT_EQ(Buttons(), c.lastComplete);
    // The last stage's end: play, and no next.
    Tutorial().DisplayPlayGameButton();
    // The digit for the previous button is dropped because it differs between the types; what
    // remains says no next button, but play.
    EXPECT_EQ(Buttons().substr(1), "01");
  }
}

TEST_F(UITutorialTest, TheDotsAreCopiesOfTheTemplateAndTheCurrentPagesDotLooksSelected) {
  Open();
  // Five in all, so the template itself has become one of the dots.
  ASSERT_EQ(Dots().ChildCount(), 5);
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(Dots().GetChild(k - 1)->GetGameObject()->Name(), "Tutorial Page Selected (" + std::to_string(k) + ")");
  auto paintedOn = [&](int page) {
    for (int k = 0; k < 5; ++k) {
      const auto* dot = Dots().GetChild(k)->GetGameObject()->GetComponent<engine::Image>();
      // Judged by the sprite's name, not the object's, since every dot's object name says
      // Selected.
      const bool selected = dot->GetSprite().Name().find("selected") != std::string::npos;
      EXPECT_EQ(selected, k == page) << "dot " << k << " on page " << page;
      EXPECT_EQ(dot->GetTransform()->LocalScale().x, k == page ? 1.35f : 1.0f);
    }
  };
  // Pages 0, 2 and 1 are visited, so a dot must lose its picture and its 1.35 scale on a move back
  // as well as on a move forward.
  paintedOn(0);
  Tutorial().NextTutorialPageUsingNextButton();
  Tutorial().NextTutorialPageUsingNextButton();
  paintedOn(2);
  Tutorial().PreviousTutorialPageUsingPreviousButton();
  paintedOn(1);
  // The copies stand in a row, left to right.
  EXPECT_LT(Dots().GetChild(0)->Position().x, Dots().GetChild(4)->Position().x);
}

TEST_F(UITutorialTest, OnlyTheCurrentPagesAnimationsPlay) {
  Open();
  for (int current : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(current);
    // The first round stays on page 0, where the tutorial opens.
    if (current > 0) Tutorial().NextTutorialPageUsingNextButton();
    Step(3);
    for (int page = 0; page < 5; ++page) {
      // An empty list would let the loop below pass without checking anything.
      ASSERT_FALSE(Animators(page).empty()) << "page " << page << " has its decorations";
      for (const game::AnimatorLifeCycle* animator : Animators(page))
        EXPECT_EQ(animator->Animating(), page == current) << "page " << page;
    }
  }
}

TEST_F(UITutorialTest, APageMoveOffTheEndsIsRefusedWithALogLineAndTheBackKeyAndBackgroundAreIgnored) {
  Open();
  // The tutorial keeps its own page index beside the pager's, and a refused move must leave both
  // at 0.
  auto& pager = *Tutorial().GetComponentInChildren<game::UIScrollRectSnapScroll>(true);
  Tutorial().PreviousTutorialPageUsingPreviousButton();
  EXPECT_EQ(Tutorial().CurrentTutorialPageIndex(), 0);
  EXPECT_EQ(pager.CurrentPage(), 0);
  bool logged = false;
  // Stepping back from page 0 asks for 0 - 1 = -1, the number named in the message.
  for (const std::string& line : LogLines()) logged |= line.find("there is no tutorial page -1") != std::string::npos;
  EXPECT_TRUE(logged);

  // Neither input may close the tutorial; it ends through its own buttons.
  BackKey();
  TapCorner();
  EXPECT_EQ(UI().ActiveUI(), UIType::Tutorial);
  EXPECT_TRUE(Tutorial().TutorialInProgress());
}

class UITutorialSwitchedOffTest : public ui_test::LaunchFixture {};

TEST_F(UITutorialSwitchedOffTest, WithTheSettingOffTheHudStartsTheGameAtOnceAndCheckpointsChangeNothing) {
  ASSERT_TRUE(Click("Play Button"));
  game::UITutorial& tutorial = *UI().GetUITutorial();
  EXPECT_EQ(UI().ActiveUI(), UIType::Game);
  EXPECT_FALSE(tutorial.TutorialInProgress());
  EXPECT_TRUE(UI().GetUIGame()->PauseButton()->IsInteractable());
  // Called with no tutorial running: the goal must not be marked as met, and no play button may
  // appear over the game.
  tutorial.TutorialCheckpointComplete();
  tutorial.DisplayPlayGameButton();
  EXPECT_FALSE(tutorial.TutorialCheckpointIsComplete());
  EXPECT_EQ(engine::GameObject::Find("Play Game Button"), nullptr);
  // Carries the game through its start countdown, because the pause below is accepted only in
  // play.
  Step(4 * 60);
  EXPECT_EQ(World().CurrentGameState(), game::WorldController::GameStateType::GamePlaying);
  EXPECT_TRUE(Click("Pause Button"));
  EXPECT_EQ(UI().ActiveUI(), UIType::Pause);
}

}  // namespace
