#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/StateSnapshot.h"
#include "game/world/ScriptedPlayer.h"
#include "game/world/TutorialFixture.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/ui/InputField.h"
#include "support/ScratchFolder.h"

namespace world_test {
namespace {

constexpr int FramesPerDecision = 30;
constexpr float LongestTutorial = 300.0f;

// A new player goes through the whole tutorial by themselves, through the screen only:
// they see the garden and the tutorial pages, flick and press the page buttons. Each
// page is drawn on the way, over the garden, into the folder HF_TUTORIAL_SCREENSHOT_DIR
// names (for looking at them), else a temporary folder.
class TutorialPlayerTest : public TutorialFixture {
 protected:
  explicit TutorialPlayerTest(BuildType build = BuildType::DebugBuild) : TutorialFixture(5, build) {}

  void SetUp() override {
    TutorialFixture::SetUp();
    DrawOffscreen();
  }

  void Capture(const std::string& name) {
    const char* keep = std::getenv("HF_TUTORIAL_SCREENSHOT_DIR");
    const std::filesystem::path folder =
        keep ? std::filesystem::path(keep) : testing_support::ScratchFolder("tutorial-pages");
    const std::filesystem::path path = folder / (name + ".png");
    EXPECT_TRUE(Engine().Module<engine::Renderer>().CaptureNow(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 10'000u) << path;
  }

  // A page is drawn a second after it comes up, while its goal is under way; the bomb
  // page once a labelled bomb flies in the middle of the garden (or after a while), the
  // last page when it offers the play button.
  static bool TimeForThePicture(int page, int framesOnPage, const GardenView& view,
                                const TutorialPlayer::Action& action) {
    if (page == 3) {
      for (const engine::Vector3& bomb : view.bombs)
        if (std::abs(bomb.x) < 1.8f) return true;
      return framesOnPage > 8 * 60;
    }
    if (page == 4) return action.press == "Play Game Button";
    return framesOnPage >= 60;
  }

  // The player looks at the garden and the pages, flicks and presses the page buttons
  // until the tutorial ends (or time runs out); each page is pictured on the way when
  // `pictures` is set. The last page reached.
  int PlayThroughTheTutorial(bool pictures) {
    TutorialPlayer player;
    int frames = 0, page = -1, pageSince = 0;
    bool pictured = !pictures;
    int secondsOnPage[5] = {};
    while (Tutorial().TutorialInProgress() && frames < LongestTutorial * 60) {
      const auto snapshot = app::StateSnapshot::Build();
      const int shown = snapshot["tutorial"]["page"].get<int>();
      if (shown != page) {
        if (page >= 0) secondsOnPage[page] = (frames - pageSince) / 60;
        page = shown;
        pageSince = frames;
        pictured = !pictures;
      }
      ExpectGardenLabelsOnScreen(snapshot);
      const TutorialPlayer::Action action = player.Decide(snapshot);
      if (!pictured && TimeForThePicture(page, frames - pageSince, GardenView::Of(snapshot), action)) {
        Capture("tutorial-page-" + std::to_string(page + 1));
        pictured = true;
      }
      int used = 0;
      if (!action.press.empty() && pictured) {
        EXPECT_TRUE(Click(action.press)) << action.press;
        used = 1;
      } else if (action.gesture.flick) {
        Make(action.gesture);
        used = 3;
      }
      for (; used < FramesPerDecision && Tutorial().TutorialInProgress(); ++used) Step();
      frames += used;
    }
    if (page >= 0) secondsOnPage[page] = (frames - pageSince) / 60;
    std::printf("tutorial done in %.1f s; seconds on each page: %d %d %d %d %d\n", frames / 60.0f, secondsOnPage[0],
                secondsOnPage[1], secondsOnPage[2], secondsOnPage[3], secondsOnPage[4]);
    return page;
  }

  // Every label and pop-up of the garden that shows is whole on the screen.
  static void ExpectGardenLabelsOnScreen(const nlohmann::ordered_json& snapshot) {
    const float width = snapshot["screen"][0].get<float>(), height = snapshot["screen"][1].get<float>();
    for (const auto& object : snapshot["scene"]) {
      const std::string path = object["path"].get<std::string>();
      if (path.rfind("World/", 0) != 0 || !object.value("visible", false)) continue;
      const auto& r = object["screenRect"];
      const float x = r[0].get<float>(), y = r[1].get<float>(), w = r[2].get<float>(), h = r[3].get<float>();
      EXPECT_TRUE(x >= -1 && y >= -1 && x + w <= width + 1 && y + h <= height + 1)
          << path << " at " << x << ", " << y << " size " << w << " x " << h << " leaves the screen at frame "
          << snapshot["frame"];
    }
  }

  void Make(const Gesture& gesture) {
    Push(engine::RawInputEvent::Kind::PointerDown, gesture.from);
    Step();
    Push(engine::RawInputEvent::Kind::PointerMove, gesture.to);
    Step();
    Push(engine::RawInputEvent::Kind::PointerUp, gesture.to);
    Step();
  }
};

TEST_F(TutorialPlayerTest, ANewPlayerGoesThroughTheWholeTutorialByThemselvesAndThenPlaysTheGame) {
  OpenTutorial();
  const int page = PlayThroughTheTutorial(true);
  ASSERT_FALSE(Tutorial().TutorialInProgress()) << "stuck on page " << page;
  EXPECT_EQ(page, 4);
  EXPECT_FALSE(Record().TutorialEnabled);
  Step(3 * 60 + 2);
  EXPECT_EQ(World().CurrentGameState(), State::GamePlaying) << "the real game follows";
}

// The honey stage asks for ten drops in the basket. Someone who aims, watching the
// basket (the card has moved out of its way), gets them in well under a minute of game
// time: the page's hives release enough drops to learn where they fall.
TEST_F(TutorialPlayerTest, AnAimerCatchesTheTenHoneyDropsOfTheHoneyStageInUnderFortySeconds) {
  OpenTutorial();
  GoToPage(1);
  AimingPlayer aimer;
  int frames = 0;
  while (World().HoneyCount() < 10 && frames < 120 * 60) {
    const auto snapshot = app::StateSnapshot::Build();
    const GardenView seen = GardenView::Of(snapshot);
    const Gesture gesture = aimer.Decide(seen);
    int used = 0;
    if (gesture.flick) {
      Make(gesture);
      used = 3;
    }
    for (; used < FramesPerDecision && World().HoneyCount() < 10; ++used) Step();
    frames += used;
  }
  std::printf("honey stage: %d drops in %.1f s\n", World().HoneyCount(), frames / 60.0f);
  EXPECT_EQ(World().HoneyCount(), 10);
  EXPECT_LT(frames / 60.0f, 40.0f) << "seconds of game time for the honey stage";
}

// The shipped build from a fresh save, as a new player meets it: the age gate first,
// answered through its widgets, then the menu's Play opens the tutorial pages over the
// HUD, and the player gets through them on the screen alone.
class NewPlayerTutorialTest : public TutorialPlayerTest {
 protected:
  NewPlayerTutorialTest() : TutorialPlayerTest(BuildType::PublishBuild) {}
  using UIType = game::UIController::UIType;
};

TEST_F(NewPlayerTutorialTest, TheGateIsAnsweredThenTheFirstPlayOpensTheTutorialWhichIsPlayedThroughOnTheScreen) {
  ASSERT_EQ(UI().ActiveUI(), UIType::Privacy) << "the gate comes first";
  ASSERT_TRUE(Click("Month Dropdown"));
  ASSERT_TRUE(Click("Item 3: April"));
  ASSERT_TRUE(engine::InputField::TypeInto("Day Input Field", "12"));
  Step();
  ASSERT_TRUE(engine::InputField::TypeInto("Year Input Field", "1990"));
  Step();
  ASSERT_TRUE(Click("Submit Button"));
  Step(30);
  ASSERT_EQ(UI().ActiveUI(), UIType::MainMenu);

  ASSERT_TRUE(Click("Play Button"));
  Step(30);
  EXPECT_EQ(UI().ActiveUI(), UIType::Tutorial);
  const std::vector<UIType> stack = UI().UIStack();
  EXPECT_NE(std::find(stack.begin(), stack.end(), UIType::Game), stack.end()) << "the pages stand over the HUD";
  ASSERT_TRUE(Tutorial().TutorialInProgress());

  const int page = PlayThroughTheTutorial(false);
  ASSERT_FALSE(Tutorial().TutorialInProgress()) << "stuck on page " << page;
  EXPECT_EQ(page, 4);
  EXPECT_FALSE(Record().TutorialEnabled);
  Step(3 * 60 + 2);
  EXPECT_EQ(World().CurrentGameState(), State::GamePlaying) << "the real game follows";
}

}  // namespace
}  // namespace world_test
