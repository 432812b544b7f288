#include <gtest/gtest.h>

#include <string>

#include "game/ui/UIController.h"
#include "game/world/GardenSceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace world_test {
namespace {

// What the garden shows the player stays on the screen, and the start of a game says so.
class OnScreenTest : public GardenSceneFixture {
 protected:
  static engine::Rect WorldBounds(const engine::RectTransform& rect) {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const engine::Vector3& c : rect.GetWorldCorners()) {
      left = std::min(left, c.x);
      right = std::max(right, c.x);
      bottom = std::min(bottom, c.y);
      top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
  }
  static engine::RectTransform& LabelOf(const game::Hive& hive) {
    return *dynamic_cast<engine::RectTransform*>(hive.GetTransform()->Find("Tutorial Info"));
  }
};

// A hive's label at the screen's edge is pushed back in whole; with its hive back in the
// middle, it goes where its hive takes it again.
TEST_F(OnScreenTest, AHiveLabelAtTheEdgeIsPushedInsideAndFollowsItsHiveBack) {
  game::Hive& hive = *World().Hives().front();
  engine::RectTransform& label = LabelOf(hive);
  label.GetGameObject()->SetActive(true);
  const engine::Vector3 home = hive.GetTransform()->Position();
  Step();
  const engine::Vector3 designedOffset = label.Position() - home;
  const engine::Rect view = engine::Camera::Main()->PlayWorldRect();
  for (const float x : {view.x + 0.1f, view.XMax() - 0.1f}) {
    SCOPED_TRACE(x);
    hive.GetTransform()->SetPosition({x, home.y, home.z});
    Step(2);
    const engine::Rect shown = WorldBounds(label);
    EXPECT_GE(shown.x, view.x);
    EXPECT_LE(shown.XMax(), view.XMax());
  }
  hive.GetTransform()->SetPosition(home);
  Step(2);
  EXPECT_NEAR(label.Position().x - home.x, designedOffset.x, 1e-4f);
  EXPECT_NEAR(label.Position().y - home.y, designedOffset.y, 1e-4f);
}

// Play: "Ready" for the countdown, "Go!" at its end, nothing once the game runs; the
// garden is fresh from the countdown's first frame.
TEST_F(OnScreenTest, TheStartCountdownSaysReadyThenGoAndTheGardenIsFreshAtOnce) {
  StartGame();
  Step(5 * 60);
  World().Hives().front()->Hit(1);
  game::UIController::Instance()->DisplayUIGameOver();
  Step(60);
  game::UIController::Instance()->DisplayUIGame();
  Step();
  ASSERT_EQ(World().CurrentGameState(), State::GameStartAnimation);
  EXPECT_EQ(World().Hives().front()->CurrentHP(), World().Hives().front()->CurrentMaxHP());
  EXPECT_EQ(World().GameTimer(), World().TotalGameTime());

  const auto shown = [] {
    const engine::GameObject* pill = engine::GameObject::Find("Start Countdown Pill");
    if (!pill) return std::string();
    return std::string(
        pill->GetTransform()->Find("Start Countdown Text")->GetGameObject()->GetComponent<engine::Text>()->GetText());
  };
  Step(30);
  EXPECT_EQ(shown(), "Ready");
  while (World().CurrentGameStartAnimationTime() > 0.3f) Step();
  EXPECT_EQ(shown(), "Go!");
  while (World().CurrentGameState() == State::GameStartAnimation) Step();
  Step();
  EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace world_test
