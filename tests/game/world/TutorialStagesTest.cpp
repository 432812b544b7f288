/*
 * Checks the tutorial stage by stage: what a page shows, what completes its goal, and what the
 * play button of the last page leaves behind in the screens, the save and the real game. A test
 * opens the tutorial, goes to a page with GoToPage, brings about that page's events (strikes,
 * drops, flicks or plain waiting) and reads the goal label and the page buttons back. Pages count
 * from 0, and 60 steps make a second of game time. Goal labels are compared as whole strings,
 * colour tags included, so a change of wording must be made here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/ui/UIGame.h"
#include "game/world/Acorn.h"
#include "game/world/TutorialFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "support/DesignerFields.h"

namespace world_test {
namespace {

using UIType = game::UIController::UIType;

class TutorialStagesTest : public TutorialFixture {
 protected:
  // With `labelled` false this counts every active bomb, with true only those whose "Tutorial
  // Info" child is switched on. Equal results for both mean that no active bomb lacks its label.
  int ActiveBombs(bool labelled) const {
    int count = 0;
    for (const auto& go : Pools().FindPool(PoolType::BeeBomb)->PooledGameObjectList) {
      // The pool's list also holds bombs that are not in play.
      if (!go->ActiveInHierarchy()) continue;
      const engine::Transform* label = go->GetTransform()->Find("Tutorial Info");
      // A bomb without the child counts as unlabelled.
      if (!labelled || (label && label->GetGameObject()->ActiveSelf())) ++count;
    }
    return count;
  }
  // One hidden label is enough for false, so a false result does not say that all the labels are
  // off. Each hive must have a "Tutorial Info" child.
  bool HiveLabelsShown() const {
    for (const auto& hive : World().Hives())
      if (!hive->GetTransform()->Find("Tutorial Info")->GetGameObject()->ActiveSelf()) return false;
    return true;
  }
  // Reads the label's own switch, not whether the beekeeper is visible, so it can be true while he
  // is hidden.
  bool BeekeeperLabelShown() const {
    return Beekeeper().GetTransform()->Find("Tutorial Info")->GetGameObject()->ActiveSelf();
  }
  // Reads the file on disk rather than the record in memory, so it shows what was really written.
  // A file that cannot be opened gives an empty text.
  std::string SaveFileText() const {
    std::ifstream in(game::SaveGameController::Instance()->SaveFilePath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(TutorialStagesTest, TheFirstGameOpensThePagesOverTheHudAndHoldsTheStartCountdownWhileTheGardenPlays) {
  OpenTutorial();
  // The stack is listed from the back to the front, so the tutorial is the screen in front.
  EXPECT_EQ(UI().UIStack(), (std::vector<UIType>{UIType::Display, UIType::Game, UIType::Tutorial}));
  EXPECT_TRUE(Tutorial().TutorialInProgress());
  EXPECT_EQ(Tutorial().CurrentTutorialPageIndex(), 0);
  ExpectPagerOn(0);
  EXPECT_FALSE(UI().GetUIGame()->PauseButton()->Interactable());
  EXPECT_FALSE(Beekeeper().GetGameObject()->ActiveSelf()) << "stage 0 hides the beekeeper";
  EXPECT_TRUE(HiveLabelsShown());
  // The number is what is still to be done, and the noun follows it: "2 hives" becomes "1 hive"
  // after the first strike.
  EXPECT_EQ(GoalLabel(0),
            "Hit <color=green>2</color> <color=#FFC700>hives</color> with the <color=#FFC700>bee</color>!");
  for (const char* button : {"Previous Tutorial Page Button", "Next Tutorial Page Button", "Play Game Button"})
    EXPECT_FALSE(Shown(button)) << button << " waits for the stage's goal";

  // Far longer than the start countdown: the game does not begin, but the waves come.
  const float timer = World().GameTimer();
  Step(10 * 60);
  EXPECT_EQ(World().CurrentGameState(), State::GameStartAnimation);
  EXPECT_FALSE(World().GamePlaying());
  // Time itself runs at full speed; only the start countdown is held.
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(game::GameController::Instance()->Score(), 0);
  EXPECT_EQ(World().GameTimer(), timer) << "the timer does not drain";
  // Either sign of a wave will do: one being sent right now, or medium bees already in the pool's
  // list, active or not.
  EXPECT_TRUE(World().BeeWaveRunning() || Pools().FindPool(PoolType::BeeMedium)->PooledGameObjectList.size() > 0);
}

TEST_F(TutorialStagesTest, TwoStrikesOnOneHiveCompleteStageZeroThoughTheHiveStandsAndThePageButtonsAppear) {
  OpenTutorial();
  game::Hive& hive = *World().Hives()[1];
  // With 5 hit points two strikes leave the hive standing at 3, which shows that the goal counts
  // strikes and not broken hives.
  testing_support::SetFields(hive, R"({"_minHP": 5, "_maxHP": 5})");
  // Reset makes the hive take up the new limits; as both are 5, it starts at exactly 5.
  hive.Reset();
  ClearBees();
  StrikeHive(hive);
  EXPECT_EQ(hive.CurrentHP(), 4);
  EXPECT_EQ(GoalLabel(0),
            "Hit <color=green>1</color> <color=#FFC700>hive</color> with the <color=#FFC700>bee</color>!");
  EXPECT_FALSE(Tutorial().TutorialCheckpointIsComplete());
  StrikeHive(hive);
  EXPECT_EQ(hive.CurrentHP(), 3) << "not broken";
  EXPECT_EQ(GoalLabel(0), "Completed!");
  EXPECT_TRUE(Tutorial().TutorialCheckpointIsComplete());
  EXPECT_FALSE(HiveLabelsShown());
  EXPECT_TRUE(Shown("Next Tutorial Page Button"));
  // The previous button appears even on the first page.
  EXPECT_TRUE(Shown("Previous Tutorial Page Button"));
  EXPECT_FALSE(Shown("Play Game Button"));
}

TEST_F(TutorialStagesTest, TenHoneyDropsInTheBasketCompleteStageOneEachAddingTime) {
  OpenTutorial();
  GoToPage(1);
  testing_support::SetFields(Beekeeper(), R"({"_speed": 0})");  // standing, so every drop falls into the basket
  EXPECT_TRUE(Beekeeper().GetGameObject()->ActiveSelf());
  EXPECT_TRUE(BeekeeperLabelShown());
  EXPECT_FALSE(Shown("Next Tutorial Page Button")) << "a new page waits for its own goal";
  EXPECT_EQ(GoalLabel(1),
            "Put <color=green>10</color> <color=#FFC700>honey</color> drops into the <color=#FFA339>basket</color>");
  for (int caught = 1; caught <= 10; ++caught) {
    // Read afresh before each drop. The timer does not drain during the tutorial, so a rise comes
    // from honey.
    const float timer = World().GameTimer();
    DropIntoBasket(PoolType::Honey);
    Step(60);
    // Stops at the first missed drop, since the labels checked further on assume that `caught`
    // drops are in.
    ASSERT_EQ(World().HoneyCount(), caught);
    EXPECT_GT(World().GameTimer(), timer) << "honey adds time in the tutorial too";
    // Three caught leave 10 - 3 = 7; nine leave 1, where "drops" must turn into "drop".
    if (caught == 3) {
      EXPECT_EQ(GoalLabel(1),
                "Put <color=green>7</color> <color=#FFC700>honey</color> drops into the <color=#FFA339>basket</color>");
    }
    if (caught == 9) {
      EXPECT_EQ(GoalLabel(1),
                "Put <color=green>1</color> <color=#FFC700>honey</color> drop into the <color=#FFA339>basket</color>");
    }
  }
  EXPECT_EQ(GoalLabel(1), "Completed!");
  EXPECT_TRUE(Shown("Next Tutorial Page Button"));
}

// A new player learns where honey falls on the basket's page: there a break releases the
// page's own, larger count of drops; on the other pages the usual count.
TEST_F(TutorialStagesTest, AHiveBrokenOnTheHoneyPageReleasesThatPagesCountOfDrops) {
  OpenTutorial();
  struct Case {
    int page;
    int drops;
  };
  // Pages 0 and 2 expect the usual 2 drops and page 1 its own 5, so the larger count must both
  // begin and end with the honey page.
  for (const Case c : {Case{0, 2}, Case{1, 5}, Case{2, 2}}) {
    SCOPED_TRACE(testing::Message() << "page " << c.page);
    GoToPage(c.page);
    game::Hive& hive = *World().Hives()[0];
    // Each minimum equals its maximum, which takes chance out: the hive breaks at one strike and
    // the number of drops is fixed.
    testing_support::SetFields(hive, R"({"_minHP": 1, "_maxHP": 1, "_minHoneyCount": 2, "_maxHoneyCount": 2,
                                         "_honeyStageMinHoneyCount": 5, "_honeyStageMaxHoneyCount": 5})");
    // Also makes the hive broken in the case before whole again.
    hive.Reset();
    // Drops already in the garden would be counted with those of this break.
    Pools().ReturnAllPooledObjects();
    ClearBees();
    StrikeHive(hive);
    int falling = 0;
    for (const auto& drop : Pools().FindPool(PoolType::Honey)->PooledGameObjectList)
      if (drop->ActiveInHierarchy()) ++falling;
    EXPECT_EQ(falling, c.drops);
    // Otherwise these drops would still be falling when the next page opens.
    Pools().ReturnAllPooledObjects();
  }
}

TEST_F(TutorialStagesTest, TwoFlickedAcornsCompleteStageTwo) {
  OpenTutorial();
  GoToPage(2);
  EXPECT_FALSE(BeekeeperLabelShown()) << "stage 2 takes the beekeeper's label away";
  EXPECT_EQ(GoalLabel(2), "Flick <color=green>2</color> <color=#FF8D8D>acorns</color>");
  ClearBees();
  int flicked = 0;
  for (const auto& acorn : World().Acorns()) {
    // The touch starts half a unit below the acorn's own position and is drawn 1.5 further down:
    // for an acorn at height 3, from 2.5 to 1.
    const engine::Vector3 nut = acorn->GetTransform()->Position() - engine::Vector3{0, 0.5f, 0};
    Flick(nut, nut + engine::Vector3{0, -1.5f, 0});
    ASSERT_TRUE(acorn->IsMoving());
    ++flicked;
    if (flicked == 1) {
      EXPECT_EQ(GoalLabel(2), "Flick <color=green>1</color> <color=#FF8D8D>acorn</color>");
    }
  }
  EXPECT_EQ(GoalLabel(2), "Completed!");
  EXPECT_TRUE(Tutorial().TutorialCheckpointIsComplete());
}

TEST_F(TutorialStagesTest, TheBombStageEndsTwoSecondsAfterItBeginsWhateverThePlayerDoes) {
  OpenTutorial();
  GoToPage(3);
  // The frame in which the next button was pressed is the stage's first; one more ran.
  int frames = 2;
  // Takes a frame number counted from the start of the stage and steps only the difference: from
  // 2, stepTo(60) runs 58 frames and stepTo(61) then runs one. The numbers must therefore rise
  // from call to call.
  auto stepTo = [&](int frame) {
    Step(frame - frames);
    frames = frame;
  };
  EXPECT_TRUE(World().ShowRedBeeInfo());
  EXPECT_EQ(GoalLabel(3), "2");
  stepTo(60);
  EXPECT_EQ(GoalLabel(3), "2");
  stepTo(61);
  EXPECT_EQ(GoalLabel(3), "1");
  stepTo(119);
  EXPECT_EQ(GoalLabel(3), "1");
  EXPECT_FALSE(Tutorial().TutorialCheckpointIsComplete());
  stepTo(120);
  // This label has no exclamation mark, unlike those of the hive, honey and acorn stages.
  EXPECT_EQ(GoalLabel(3), "Completed");
  EXPECT_TRUE(Tutorial().TutorialCheckpointIsComplete());
  EXPECT_TRUE(Shown("Next Tutorial Page Button"));
  EXPECT_FALSE(Shown("Play Game Button"));
  // Long after the end the countdown has not begun again.
  stepTo(400);
  EXPECT_EQ(GoalLabel(3), "Completed");
}

TEST_F(TutorialStagesTest, TheBombStagesWaveSendsLabelledBombsAndATouchedOneBlowsUpWithoutEndingTheGame) {
  OpenTutorial();
  GoToPage(3);
  // The next wave comes within a wave interval: bombs first, wearing their labels.
  for (int frame = 0; frame < 4 * 60 && ActiveBombs(false) == 0; ++frame) Step();
  Step();  // a bomb puts its label on in its first frame step
  EXPECT_GT(ActiveBombs(false), 0);
  EXPECT_EQ(ActiveBombs(true), ActiveBombs(false));

  ClearBees();
  game::Bee* bomb = TakeBee({0, -1, 0}, PoolType::BeeBomb);
  // The bomb must stand still, as the flick below starts at the fixed point where it was put.
  testing_support::SetFields(*bomb, R"({"_movementSpeed": 0})");
  Step();
  EXPECT_EQ(ActiveBombs(true), 1);
  // The count covers the whole test so far, so only the difference tells about this bomb.
  const int explosions = Sounds(Sound::Explosion);
  Flick({0, -1, 0}, {0, 0.5f, 0});
  EXPECT_FALSE(bomb->GetGameObject()->ActiveSelf()) << "blown up";
  EXPECT_EQ(Sounds(Sound::Explosion), explosions + 1);
  // Long enough for a game over to show itself, had the bomb caused one.
  Step(3 * 60);
  EXPECT_EQ(World().CurrentGameState(), State::GameStartAnimation);
  EXPECT_EQ(UI().ActiveUI(), UIType::Tutorial);
  EXPECT_TRUE(Tutorial().TutorialInProgress());
}

TEST_F(TutorialStagesTest, PagingBackFromTheBombStageAndForwardAgainKeepsTheBombLabelsOn) {
  OpenTutorial();
  GoToPage(3);
  // The two seconds complete the bomb stage; until then the previous button is not shown.
  Step(2 * 60);
  ASSERT_TRUE(Click("Previous Tutorial Page Button"));
  ExpectPagerOn(2);
  EXPECT_EQ(World().CurrentTutorialState(), Stage::TutorialAcorn);
  EXPECT_TRUE(World().ShowRedBeeInfo());
  EXPECT_EQ(GoalLabel(2), "Completed!") << "the acorns flicked before still count";
  ASSERT_TRUE(Click("Next Tutorial Page Button"));
  EXPECT_TRUE(World().ShowRedBeeInfo());
  // Unlike the acorn count, which is kept, the two seconds start over on each visit.
  EXPECT_EQ(GoalLabel(3), "2") << "the bomb stage begins again";
}

TEST_F(TutorialStagesTest, ThePlayButtonOfTheLastStageStartsTheRealGameAfreshAndTheTutorialIsOverForGood) {
  OpenTutorial();
  GoToPage(4);
  EXPECT_FALSE(World().ShowRedBeeInfo());
  EXPECT_FALSE(Shown("Play Game Button"));
  Step(2 * 60);
  EXPECT_EQ(GoalLabel(4), "Completed");
  EXPECT_TRUE(Shown("Play Game Button"));
  EXPECT_FALSE(Shown("Next Tutorial Page Button"));
  EXPECT_TRUE(Shown("Previous Tutorial Page Button"));

  // Some honey caught during the tutorial added time; the real game starts full.
  World().AddGameTime(-World().GameTimer() + 1.0f);
  // Taken just before the click, so that a save made earlier cannot pass for the one the button
  // makes.
  const int saves = game::SaveGameController::Instance()->SaveCount();
  ASSERT_TRUE(Click("Play Game Button"));
  EXPECT_FALSE(Tutorial().TutorialInProgress());
  EXPECT_EQ(UI().UIStack(), (std::vector<UIType>{UIType::Display, UIType::Game}));
  EXPECT_TRUE(UI().GetUIGame()->PauseButton()->Interactable());
  EXPECT_FALSE(Record().TutorialEnabled);
  EXPECT_GT(game::SaveGameController::Instance()->SaveCount(), saves);
  // The text must match to the letter, including the space after the colon.
  EXPECT_NE(SaveFileText().find("\"TutorialEnabled\": false"), std::string::npos) << SaveFileText();

  Step(3 * 60 + 2);
  ASSERT_EQ(World().CurrentGameState(), State::GamePlaying);
  // Near and not equal, because the timer may already have drained for a frame or two of play.
  EXPECT_NEAR(World().GameTimer(), World().TotalGameTime(), 0.1f);
  EXPECT_EQ(game::GameController::Instance()->Score(), 0);
  // Full hit points show that the garden was reset and not carried over from the tutorial.
  for (const auto& hive : World().Hives()) EXPECT_EQ(hive->CurrentHP(), hive->CurrentMaxHP());
  EXPECT_TRUE(Beekeeper().GetGameObject()->ActiveSelf());

  // The next game, from the game-over screen, starts at once.
  World().AddGameTime(-World().GameTimer());
  // The emptied timer ends the game, and three seconds bring the game-over screen up.
  Step(3 * 60);
  ASSERT_EQ(UI().ActiveUI(), UIType::GameOver);
  UI().DisplayUIGame();
  Step(5);
  EXPECT_EQ(UI().ActiveUI(), UIType::Game);
  EXPECT_FALSE(Tutorial().TutorialInProgress());

  // And after the game is started again from its save.
  TearDown();
  // Calling TearDown and SetUp by hand starts the engine anew while the save stays on disk. They
  // must come as a pair, since the test framework calls TearDown once more after the test.
  // Pointers and references taken before this point are no longer valid.
  SetUp();
  EXPECT_FALSE(Record().TutorialEnabled);
  UI().DisplayUIGame();
  Step(5);
  EXPECT_EQ(UI().ActiveUI(), UIType::Game);
  EXPECT_FALSE(Tutorial().TutorialInProgress());
}

}  // namespace
}  // namespace world_test
