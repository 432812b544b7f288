/*
 * Runs pop-ups and progress bars from the game's own pools in the real game scene, and checks how
 * their designer data is read. Two tests ask the game controller for an object, find it on the
 * world UI layer and step frames to watch it move. The other two build a small description into a
 * scratch scene, one with a bad value that must be refused and one with values that must be
 * corrected. The float and fade checks depend on the shipped pool data, so a change of timing
 * there can fail them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DesignerFiles.h"
#include "app/GameScene.h"
#include "app/SpriteManifest.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolWorldUIGameObjectAnimator.h"
#include "game/pool/PoolWorldUIImageAndTextAnimator.h"
#include "game/pool/ProgressBarView.h"
#include "game/world/GameController.h"
#include "game/world/Hive.h"
#include "game/world/WorldController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/Application.h"
#include "platform/services/DesignerData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameSceneFixture.h"

using engine::GameObject;
using game::PoolController;
using PoolType = PoolController::PoolType;

namespace {

// The pop-ups of the real game scene, built from the pools.json the game ships with.
class GamePopUpTest : public testing_support::GameSceneFixture {
 protected:
  GamePopUpTest() : GameSceneFixture(3) {}
};

TEST_F(GamePopUpTest, ACoinPopUpFloatsUpOverAHiveFadesAndGoesBackToItsPool) {
  engine::Transform* hive = game::WorldController::Instance()->Hives().front()->GetTransform();
  engine::Transform* layer = game::WorldController::Instance()->PoolWorldUIContainerRectTransform();
  game::GameController::Instance()->DisplayWorldUIImageAndTextAndPool(hive, {0.0f, 0.5f, 0.0f}, "+1");
  // Exactly one child shows that the pop-up was moved onto the layer, and makes GetChild(0) the
  // right object.
  ASSERT_EQ(layer->ChildCount(), 1);
  engine::GameObject* popUp = layer->GetChild(0)->GetGameObject();
  const engine::Vector3 shownAt = popUp->GetTransform()->Position();
  EXPECT_NEAR(shownAt.y, hive->Position().y + 0.5f, 1e-4f);
  ASSERT_NE(popUp->GetComponentInChildren<engine::Image>(), nullptr) << "the coin icon";
  const engine::Text* label = popUp->GetComponentInChildren<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), "+1");

  // A step is 1/60 s: 48 of them make 0.8 s, and the 18 below bring it to 66/60 = 1.1 s, when the
  // animation is over.
  Step(48);  // 0.8 s
  EXPECT_GT(popUp->GetTransform()->Position().y, shownAt.y + 0.4f) << "floats up";
  EXPECT_LT(label->GetColor().a, 0.8f) << "fading out";
  Step(18);  // 1.1 s
  // The pop-up is put back in its pool, not destroyed, so the pointers to it and to its label can
  // still be read.
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_EQ(popUp->GetTransform()->Parent(),
            PoolController::Instance()->FindPool(PoolType::WorldUIImageAndText)->ContainerTransform);
  EXPECT_EQ(label->GetColor().a, 1.0f) << "ready to be shown again";
}

TEST_F(GamePopUpTest, AnUnknownEaseNameIsReportedWithItsPlace) {
  // A scene of its own keeps whatever the failed build leaves behind out of the game scene.
  engine::Scene scratch("Broken");
  try {
    Engine().Scenes().BuildInto(scratch, [] {
      app::DesignerFiles().BuildScene(nlohmann::ordered_json::parse(R"({"children": [
          {"prefab": "WorldUIGameObject", "overrides": {"": {"PoolWorldUIGameObjectAnimator": {"_scaleEase": "Wobbly"}}}}]})"),
                                      "scenes/Broken.json");
    });
    FAIL() << "a bad ease name was accepted";
  } catch (const engine::SceneFileError& error) {
    const std::string message = error.what();
    // rfind from position 0 matches only at the start of the message: the file, the path to the
    // field and the bad value must lead it, while the rest of the list of ease names may change.
    EXPECT_EQ(message.rfind("scenes/Broken.json: /children/0/overrides//PoolWorldUIGameObjectAnimator/_scaleEase: "
                            "\"Wobbly\" is not one of Linear, InSine,",
                            0),
              0u)
        << message;
  }
}

TEST_F(GamePopUpTest, WindowsADesignerEntersArePulledInsideTheTimelineWhenTheFileIsRead) {
  engine::Scene scratch("Windows");
  GameObject* popUp = Engine().Scenes().BuildInto(scratch, [&scratch] {
    app::DesignerFiles().BuildScene(nlohmann::ordered_json::parse(R"({"children": [
        {"prefab": "WorldUIGameObject", "overrides": {"": {"PoolWorldUIGameObjectAnimator": {
          "_totalDuration": 1, "_scaleDuration": [0.5, 0.2], "_rotationDuration": [0.5, 1.5],
          "_colorDuration": [1.5, 2],
          "_multipleTargetPositionList": [{"TargetPositionDuration": [0.5, 0.2]}, {"TargetPositionDuration": [0.5, 1.5]}]}}}}]})"),
                                    "scenes/Windows.json");
    // The description has a single child, so the first object of the scratch scene is the pop-up.
    return scratch.Objects().front().get();
  });
  // No end may pass the total of 1 and no start may pass its end: [0.5, 0.2] becomes [0.2, 0.2],
  // [0.5, 1.5] becomes [0.5, 1] and [1.5, 2] becomes [1, 1].
  const auto& settings = popUp->GetComponent<game::PoolWorldUIGameObjectAnimator>()->GetSettings();
  EXPECT_EQ(settings.scaleDuration, (engine::Vector2{0.2f, 0.2f})) << "a jump at 0.2 s";
  EXPECT_EQ(settings.rotationDuration, (engine::Vector2{0.5f, 1.0f}));
  EXPECT_EQ(settings.colorDuration, (engine::Vector2{1.0f, 1.0f}));
  ASSERT_EQ(settings.multipleTargetPositionList.size(), 2u);
  EXPECT_EQ(settings.multipleTargetPositionList[0].TargetPositionDuration, (engine::Vector2{0.2f, 0.2f}));
  EXPECT_EQ(settings.multipleTargetPositionList[1].TargetPositionDuration, (engine::Vector2{0.5f, 1.0f}));
  // The entry gives no total of its own; it takes the animator's 1.
  EXPECT_EQ(settings.multipleTargetPositionList[1].TotalDuration, 1.0f);
}

TEST_F(GamePopUpTest, AProgressBarFromItsPoolStandsOverItsTargetAndFollowsIt) {
  engine::Transform* hive = game::WorldController::Instance()->Hives().front()->GetTransform();
  engine::Transform* layer = game::WorldController::Instance()->PoolWorldUIContainerRectTransform();
  GameObject* bar = game::GameController::Instance()->GetWorldUIProgressBarFromPool(PoolType::WorldUIProgressBar, layer,
                                                                                    hive, {0.0f, 0.7f, 0.0f});
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->ActiveSelf());
  EXPECT_EQ(bar->GetTransform()->Parent(), layer);
  EXPECT_NEAR(bar->GetTransform()->Position().y, hive->Position().y + 0.7f, 1e-4f);

  auto* view = bar->GetComponent<game::ProgressBarView>();
  ASSERT_NE(view, nullptr);
  // 3 of 4 gives the 75% checked at the end.
  view->SetupProgressBar(3, 4);
  view->SetFollowTargetTargetTransform(hive);
  // Differs from the 0.7 used to place the bar, so the last height check passes only if following
  // has taken over.
  view->SetFollowTargetTargetBufferPosition({0.0f, 0.9f, 0.0f});
  // The hive moves after the bar was placed, and the bar has one frame to catch up.
  hive->SetPosition(hive->Position() + engine::Vector3{0.5f, 0.0f, 0.0f});
  Step();
  EXPECT_NEAR(bar->GetTransform()->Position().x, hive->Position().x, 1e-4f);
  EXPECT_NEAR(bar->GetTransform()->Position().y, hive->Position().y + 0.9f, 1e-4f);
  EXPECT_EQ(bar->GetComponentInChildren<engine::Text>()->GetText(), "75%");
}

}  // namespace
