/*
 * Checks the single-instance rule of a controller across scene loads: the first copy lives on, a
 * later copy removes itself, and the static instance is empty again once the survivor is
 * destroyed. The tests register scenes whose build function creates a controller, ask for a load
 * and step a frame before they look at the result. The sample controller records the hooks its
 * base calls, so the tests can tell a copy that was set up from one that was turned away.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Controller.h"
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
  void RebindScene(const SampleController& sceneCopy) override { rebinds.push_back(sceneCopy.sceneNumber); }
};

// The builder keeps its own copy of the number, as it runs after this function has returned. The
// number is written once AddComponent is back, so a rebind made inside that call would record 0
// and not the scene's number.
SceneDefinition SceneWithController(int number = 0) {
  return {nullptr, [number](Scene&) {
            GameObject::Create("Sample Controller")->AddComponent<SampleController>()->sceneNumber = number;
          }};
}

class ControllerTest : public testing_support::EngineFixture {};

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
  // One update for each of the two frames: the survivor goes on updating after its first scene is
  // gone.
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
  // Loading the same scene again builds a new copy, hence a second 2 in the list.
  Engine().Scenes().LoadScene("Second");
  Step();
  EXPECT_EQ(first->rebinds, (std::vector<int>{2, 2}));
  EXPECT_EQ(first->creationSteps, 1);
}

TEST_F(ControllerTest, InstanceClearsWhenTheControllerIsDestroyed) {
  GameObject* go = GameObject::Create("Sample Controller");
  go->AddComponent<SampleController>();
  // No step is needed here: the instance is set within AddComponent.
  EXPECT_NE(SampleController::Instance(), nullptr);
  GameObject::Destroy(go);
  Step();
  EXPECT_EQ(SampleController::Instance(), nullptr);
}

}  // namespace
