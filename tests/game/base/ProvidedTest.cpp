#include <gtest/gtest.h>

#include "game/base/Controller.h"
#include "game/base/Provided.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An interface a lower floor owns, and a controller above that answers it and gives way
// to a later copy, as the screen controller does with the interface it reads.
class Lookout : public game::Provided<Lookout> {
 public:
  virtual int Scene() const = 0;

 protected:
  ~Lookout() = default;
};

class LookoutController : public Cloneable<LookoutController, game::Controller<LookoutController>>, public Lookout {
 public:
  int sceneNumber = 0;
  int Scene() const override { return sceneNumber; }

 protected:
  void OnControllerAwake() override { Provide(*this); }
  void OnControllerDestroy() override { Withdraw(); }
  bool GivesWayToLaterCopy() const override { return true; }
};

// Provides itself and never withdraws.
class ForgetfulProvider : public Cloneable<ForgetfulProvider, Behaviour>, public Lookout {
 public:
  int Scene() const override { return 7; }
  void Awake() override { Provide(*this); }
};

SceneDefinition SceneWithLookout(int number) {
  return {nullptr,
          [number](Scene&) { GameObject::Create("Lookout")->AddComponent<LookoutController>()->sceneNumber = number; }};
}

using ProvidedTest = testing_support::EngineFixture;

TEST_F(ProvidedTest, TheAnswerFollowsTheControllerThroughAReloadAndEndsWithIt) {
  Engine().Scenes().Register("First", SceneWithLookout(1));
  Engine().Scenes().Register("Second", SceneWithLookout(2));
  EXPECT_EQ(Lookout::Current(), nullptr);

  Engine().Scenes().LoadScene("First");
  Step();
  ASSERT_NE(Lookout::Current(), nullptr);
  EXPECT_EQ(Lookout::Current()->Scene(), 1);

  // The later copy takes over; the one before leaves at the end of the frame and its
  // withdrawal must not take the new answer away.
  Engine().Scenes().LoadScene("Second");
  Step();
  ASSERT_NE(Lookout::Current(), nullptr);
  EXPECT_EQ(Lookout::Current(), static_cast<Lookout*>(LookoutController::Instance()));
  EXPECT_EQ(Lookout::Current()->Scene(), 2);
  Step();
  ASSERT_NE(Lookout::Current(), nullptr);
  EXPECT_EQ(Lookout::Current()->Scene(), 2);

  GameObject::Destroy(LookoutController::Instance()->GetGameObject());
  Step();
  EXPECT_EQ(Lookout::Current(), nullptr);
}

TEST_F(ProvidedTest, AProviderGoneWithoutWithdrawingReadsAsNull) {
  GameObject* object = GameObject::Create("Forgetful");
  object->AddComponent<ForgetfulProvider>();
  Step();
  ASSERT_NE(Lookout::Current(), nullptr);
  EXPECT_EQ(Lookout::Current()->Scene(), 7);

  GameObject::Destroy(object);
  Step();
  EXPECT_EQ(Lookout::Current(), nullptr);
}

}  // namespace
