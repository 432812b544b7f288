/*
 * Plays the game's own scene to check a pop-up from appearance to reuse, then checks how a bad
 * designer value is refused. The first test asks the game controller for a pop-up, reads it back
 * as a child of the world UI layer, and steps frames until it is back under its pool's container.
 * The second never steps: it builds a one-object scene from inline JSON and reads the error that
 * this throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DesignerFiles.h"
#include "app/GameScene.h"
#include "app/SpriteManifest.h"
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
#include "pool/PoolController.h"
#include "pool/PoolWorldUIImageAndTextAnimator.h"
#include "support/GameSceneFixture.h"
#include "world/GameController.h"
#include "world/Hive.h"
#include "world/WorldController.h"

using game::PoolController;
using PoolType = PoolController::PoolType;

namespace {

// The pop-ups of the real game scene, built from the pools.json the game ships with.
class GamePopUpTest : public testing_support::GameSceneFixture {
 protected:
  // The seed is the only thing chosen here; the fixture's defaults give a returning player, with
  // the tutorial off, and a debug build.
  GamePopUpTest() : GameSceneFixture(3) {}
};

TEST_F(GamePopUpTest, ACoinPopUpFloatsUpOverAHiveFadesAndGoesBackToItsPool) {
  engine::Transform* hive = game::WorldController::Instance()->Hives().front()->GetTransform();
  engine::Transform* layer = game::WorldController::Instance()->PoolWorldUIContainerRectTransform();
  game::GameController::Instance()->DisplayWorldUIImageAndTextAndPool(hive, {0.0f, 0.5f, 0.0f}, "+1");
  // Exactly one child also proves that the layer held no other pop-up, so GetChild(0) must be the
  // one just requested.
  ASSERT_EQ(layer->ChildCount(), 1);
  engine::GameObject* popUp = layer->GetChild(0)->GetGameObject();
  const engine::Vector3 shownAt = popUp->GetTransform()->Position();
  // The offset is added to the hive's position, so a hive at y = 2 shows its pop-up at 2.5.
  EXPECT_NEAR(shownAt.y, hive->Position().y + 0.5f, 1e-4f);
  ASSERT_NE(popUp->GetComponentInChildren<engine::Image>(), nullptr) << "the coin icon";
  const engine::Text* label = popUp->GetComponentInChildren<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), "+1");

  Step(48);  // 0.8 s
  EXPECT_GT(popUp->GetTransform()->Position().y, shownAt.y + 0.4f) << "floats up";
  EXPECT_LT(label->GetColor().a, 0.8f) << "fading out";
  // 48 + 18 = 66 frames at 1/60 s make 1.1 s. The object is pooled rather than destroyed, so the
  // popUp and label pointers are still read below.
  Step(18);  // 1.1 s
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_EQ(popUp->GetTransform()->Parent(),
            PoolController::Instance()->FindPool(PoolType::WorldUIImageAndText)->ContainerTransform);
  EXPECT_EQ(label->GetColor().a, 1.0f) << "ready to be shown again";
}

TEST_F(GamePopUpTest, AnUnknownEaseNameIsReportedWithItsPlace) {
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
    // A result of 0 means the message begins with this text; the list of ease names may go on
    // after it. The empty override key leaves nothing between two slashes, hence the "//" in the
    // path.
    EXPECT_EQ(message.rfind("scenes/Broken.json: /children/0/overrides//PoolWorldUIGameObjectAnimator/_scaleEase: "
                            "\"Wobbly\" is not one of Linear, InSine,",
                            0),
              0u)
        << message;
  }
}

}  // namespace
