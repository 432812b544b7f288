/*
 * Checks what happens to a controller when a later scene brings another copy of it, under both
 * policies the base class offers. SampleController keeps the first instance and hands it each
 * later copy, while GivingWayController lets the later copy replace the one before. The scene
 * builders number each copy, and the controllers note those numbers in their hooks, so the tests
 * can tell which copy acted. A scene load or a destruction is followed by a Step before its result
 * is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/base/Controller.h"
#include "platform/core/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SampleController : public Cloneable<SampleController, game::Controller<SampleController>> {
 public:
  int creationSteps = 0;
  int updates = 0;
  int sceneNumber = 0;  // a designer field: which scene placed this copy
  std::vector<int> rebinds;
  void Update() override { ++updates; }

 protected:
  void OnControllerAwake() override { ++creationSteps; }
  // Runs on the surviving instance and receives the copy about to go, so the number is noted at
  // once and no pointer to the copy is kept.
  void RebindScene(const SampleController& sceneCopy) override { rebinds.push_back(sceneCopy.sceneNumber); }
};

SceneDefinition SceneWithController(int number = 0) {
  // The number is captured by value because the builder runs later, at each load. It is written
  // after AddComponent returns, yet the rebind test expects to read it, so the hand-over has to
  // come after this assignment.
  return {nullptr, [number](Scene&) {
            GameObject::Create("Sample Controller")->AddComponent<SampleController>()->sceneNumber = number;
          }};
}

// Gives way to a later copy, as the screen controller does with the interface it reads.
std::vector<int> g_updatesByScene;
// Kept outside the controller, because the instance that adds to it is already destroyed when the
// test reads it.
int g_destroySteps = 0;

class GivingWayController : public Cloneable<GivingWayController, game::Controller<GivingWayController>> {
 public:
  int creationSteps = 0;
  int sceneNumber = 0;
  int takenOverFrom = 0;
  void Update() override { g_updatesByScene.push_back(sceneNumber); }

 protected:
  void OnControllerAwake() override { ++creationSteps; }
  void OnControllerDestroy() override { ++g_destroySteps; }
  bool GivesWayToLaterCopy() const override { return true; }
  // Called on the new copy while the previous one can still be read, which is the moment to carry
  // state over.
  void TakeOver(const GivingWayController& previous) override { takenOverFrom = previous.sceneNumber; }
};

SceneDefinition SceneWithGivingWayController(int number) {
  return {nullptr, [number](Scene&) {
            GameObject* go = GameObject::Create("Giving Way Controller");
            go->AddComponent<GivingWayController>()->sceneNumber = number;
            // A child object, to show that a controller's objects leave and arrive together with
            // it.
            GameObject::Create("Its Screen", go->GetTransform());
          }};
}

class ControllerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Globals outlast a single test, so each test has to start them afresh.
    g_updatesByScene.clear();
    g_destroySteps = 0;
  }
};

TEST_F(ControllerTest, FirstInstanceSurvivesSceneChangeAndSecondCopyRemovesItself) {
  Engine().Scenes().Register("First", SceneWithController());
  Engine().Scenes().Register("Second", SceneWithController());
  Engine().Scenes().LoadScene("First");
  Step();
  SampleController* first = SampleController::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->creationSteps, 1);

  Engine().Scenes().LoadScene("Second");
  Step();
  EXPECT_EQ(SampleController::Instance(), first);
  EXPECT_EQ(first->GetGameObject()->GetScene(), &Engine().Scenes().PersistentScene());
  EXPECT_EQ(first->creationSteps, 1);
  std::vector<SampleController*> all;
  Engine().Scenes().ActiveScene().FindObjectsOfType(all, true);
  EXPECT_TRUE(all.empty()) << "the copy in the second scene destroyed its own object";
  // One update for each of the two frames: the survivor misses none during the scene change.
  EXPECT_EQ(first->updates, 2);
}

TEST_F(ControllerTest, TheSurvivorIsHandedEachLaterCopyToRebindToItsScene) {
  Engine().Scenes().Register("First", SceneWithController(1));
  Engine().Scenes().Register("Second", SceneWithController(2));
  Engine().Scenes().LoadScene("First");
  Step();
  SampleController* first = SampleController::Instance();
  EXPECT_TRUE(first->rebinds.empty());
  Engine().Scenes().LoadScene("Second");
  Step();
  Engine().Scenes().LoadScene("Second");
  Step();
  // The first scene's copy is the instance itself and causes no rebind. Each of the two loads of
  // the second scene causes one.
  EXPECT_EQ(first->rebinds, (std::vector<int>{2, 2}));
  EXPECT_EQ(first->creationSteps, 1);
}

TEST_F(ControllerTest, InstanceClearsWhenTheControllerIsDestroyed) {
  GameObject* go = GameObject::Create("Sample Controller");
  go->AddComponent<SampleController>();
  EXPECT_NE(SampleController::Instance(), nullptr);
  GameObject::Destroy(go);
  // Destruction takes effect with the frame, so the instance is checked only after a step.
  Step();
  EXPECT_EQ(SampleController::Instance(), nullptr);
}

TEST_F(ControllerTest, AControllerThatGivesWayIsReplacedByTheLaterCopyWithItsObjects) {
  Engine().Scenes().Register("First", SceneWithGivingWayController(1));
  Engine().Scenes().Register("Second", SceneWithGivingWayController(2));
  Engine().Scenes().LoadScene("First");
  Step();
  // A Ref turns false once its object is destroyed, so it can be tested below where a raw pointer
  // would dangle.
  const Ref<GivingWayController> first(GivingWayController::Instance());
  ASSERT_TRUE(first);
  const Ref<GameObject> firstScreen(GameObject::Find("Its Screen"));

  Engine().Scenes().LoadScene("Second");
  Step();
  GivingWayController* second = GivingWayController::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->sceneNumber, 2);
  EXPECT_EQ(second->takenOverFrom, 1);
  EXPECT_EQ(second->creationSteps, 1) << "the copy made itself as a first instance does";
  EXPECT_EQ(second->GetGameObject()->GetScene(), &Engine().Scenes().PersistentScene());
  EXPECT_FALSE(first) << "the one before left at the end of the frame";
  EXPECT_FALSE(firstScreen) << "with its objects";
  EXPECT_EQ(g_destroySteps, 1) << "undoing its own creation steps";
  EXPECT_EQ(g_updatesByScene, (std::vector<int>{1, 2})) << "the one before ran no hook in the frame it left";
  ASSERT_NE(GameObject::Find("Its Screen"), nullptr);
  // Both screens share one name, so the parent is what proves that the one found belongs to the
  // new controller.
  EXPECT_EQ(GameObject::Find("Its Screen")->GetTransform()->Parent(), second->GetGameObject()->GetTransform());
}

}  // namespace
