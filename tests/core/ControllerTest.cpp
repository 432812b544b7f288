#include <gtest/gtest.h>

#include "core/Controller.h"
#include "platform/core/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SampleController : public Cloneable<SampleController, game::Controller<SampleController>> {
 public:
  int creationSteps = 0;
  int updates = 0;
  void Update() override { ++updates; }

 protected:
  void OnControllerAwake() override { ++creationSteps; }
};

SceneDefinition SceneWithController() {
  return {nullptr, [](Scene&) { GameObject::Create("Sample Controller")->AddComponent<SampleController>(); }};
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
  EXPECT_EQ(first->updates, 2);
}

TEST_F(ControllerTest, InstanceClearsWhenTheControllerIsDestroyed) {
  GameObject* go = GameObject::Create("Sample Controller");
  go->AddComponent<SampleController>();
  EXPECT_NE(SampleController::Instance(), nullptr);
  GameObject::Destroy(go);
  Step();
  EXPECT_EQ(SampleController::Instance(), nullptr);
}

}  // namespace
