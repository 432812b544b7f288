#pragma once

#include <string>

#include "game/save/SaveGameController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIScrollRectSnapScroll.h"
#include "game/ui/UITutorial.h"
#include "game/world/GardenSceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace world_test {

// The real game scene played by someone new to the game: the first Play opens the
// tutorial pages over the HUD, and its stages run in the garden.
class TutorialFixture : public GardenSceneFixture {
 protected:
  using Stage = game::WorldController::TutorialStateType;

  explicit TutorialFixture(uint32_t seed = 11, BuildType build = BuildType::DebugBuild)
      : GardenSceneFixture(seed, Player::New, build) {}

  game::UIController& UI() const { return *game::UIController::Instance(); }
  game::UITutorial& Tutorial() const { return *UI().GetUITutorial(); }
  game::SaveGameData& Record() const { return game::SaveGameController::Instance()->GetSaveGameData(); }

  // The menu's play button, and time for the pages to slide in.
  void OpenTutorial() {
    UI().DisplayUIGame();
    Step(30);
  }
  // A finger on the named button; false when none is there to press.
  bool Click(const std::string& name) {
    const bool pressed = engine::EventSystem::Current()->ClickObject(name);
    Step();
    return pressed;
  }
  static bool Shown(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }

  // What page `page`'s goal label says now.
  std::string GoalLabel(int page) const {
    const engine::Transform* label = Tutorial().TutorialPageContainer()->GetChild(page)->Find("Goal Text");
    return label ? label->GetGameObject()->GetComponent<engine::Text>()->GetText() : "(no goal label)";
  }

  // A bee flicked straight up into the hive from under it; the strike lands within half
  // a second.
  void StrikeHive(const game::Hive& hive) {
    const engine::Vector3 start = BelowHive(hive, 2.0f);
    TakeBee(start);
    Flick(start, start + engine::Vector3{0, 1.5f, 0});
    Step(30);
  }

  // The goal of the current stage met through the counters the actors raise, for tests
  // about later stages; the timed stages are waited out.
  void MeetCurrentGoal() {
    switch (World().CurrentTutorialState()) {
      case Stage::TutorialControls:
        World().AddHiveBreakCount();
        World().AddHiveBreakCount();
        break;
      case Stage::TutorialTimer:
        for (int i = 0; i < 10; ++i) World().AddHoneyCount();
        break;
      case Stage::TutorialAcorn:
        World().AddAcornFlickCount();
        World().AddAcornFlickCount();
        break;
      default:
        Step(2 * 60);
        break;
    }
    Step();
  }
  game::UIScrollRectSnapScroll& Pager() const {
    return *Tutorial().GetComponentInChildren<game::UIScrollRectSnapScroll>(true);
  }
  // The pages show the page of the stage that runs.
  void ExpectPagerOn(int page) const {
    EXPECT_EQ(Pager().CurrentPage(), page);
    const engine::Vector2 shown = Tutorial().TutorialPageContainer()->AnchoredPosition();
    EXPECT_EQ(shown.x, Pager().PagePositions().at(static_cast<size_t>(page)).x);
  }
  // From the first page to `page`, each goal met and the next button pressed.
  void GoToPage(int page) {
    while (Tutorial().CurrentTutorialPageIndex() < page) {
      MeetCurrentGoal();
      ASSERT_TRUE(Click("Next Tutorial Page Button")) << "on page " << Tutorial().CurrentTutorialPageIndex();
      Step();
      ExpectPagerOn(Tutorial().CurrentTutorialPageIndex());
    }
  }
};

}  // namespace world_test
