#include <gtest/gtest.h>

#include "PhysicsTestFixture.h"

using namespace engine;

namespace {

// A launched bee: used up by the first thing it strikes.
class SpentOnFirstStrike : public Cloneable<SpentOnFirstStrike, Behaviour> {
 public:
  enum class How { Deactivate, Destroy, SwitchColliderOff };
  How how = How::Deactivate;
  int* strikes = nullptr;  // outside the bee, which may be gone
  void OnTriggerEnter2D(Collider2D*) override {
    ++*strikes;
    switch (how) {
      case How::Deactivate:
        GetGameObject()->SetActive(false);
        break;
      case How::Destroy:
        GameObject::Destroy(GetGameObject());
        break;
      case How::SwitchColliderOff:
        GetComponent<Collider2D>()->SetEnabled(false);
        break;
    }
  }
};

// Switches its own collider off and on when it hears of a contact, once.
class Relauncher : public Cloneable<Relauncher, Behaviour> {
 public:
  bool done = false;
  void OnTriggerEnter2D(Collider2D*) override {
    if (done) return;
    done = true;
    auto* collider = GetComponent<Collider2D>();
    collider->SetEnabled(false);
    collider->SetEnabled(true);
  }
};

class TriggerDispatchTest : public PhysicsTestFixture, public ::testing::WithParamInterface<SpentOnFirstStrike::How> {};

TEST_P(TriggerDispatchTest, ABeeSpentByItsFirstStrikeNeverReachesASecondHive) {
  // Two hives that the bee overlaps in the same step.
  GameObject* left = Object("Left Hive", {-0.4f, 0});
  Circle(left, 0.5f, false);
  auto* leftEars = left->AddComponent<ContactRecorder>();
  GameObject* right = Object("Right Hive", {0.4f, 0});
  Circle(right, 0.5f, false);
  auto* rightEars = right->AddComponent<ContactRecorder>();

  GameObject* bee = Object("Bee", {0, 10});
  Circle(bee, 0.3f, true);
  auto* spent = bee->AddComponent<SpentOnFirstStrike>();
  auto* beeEars = bee->AddComponent<ContactRecorder>();  // after the one that spends the bee
  int strikes = 0;
  spent->how = GetParam();
  spent->strikes = &strikes;
  Step();
  MoveTo(bee, {0, 0});
  Ref<ContactRecorder> beeEarsLeft(beeEars);
  Step();

  EXPECT_EQ(strikes, 1);
  // The bee was spent before its second behaviour's turn (or is gone altogether).
  EXPECT_TRUE(!beeEarsLeft || beeEarsLeft->Count() == 0u);
  // A hive may hear of the strike before the bee does; the other hive never hears.
  EXPECT_LE(leftEars->Count() + rightEars->Count(), 1u);
  Step(2);
  EXPECT_EQ(strikes, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerDispatchTest,
                         ::testing::Values(SpentOnFirstStrike::How::Deactivate, SpentOnFirstStrike::How::Destroy,
                                           SpentOnFirstStrike::How::SwitchColliderOff));

class TriggerRelaunchTest : public PhysicsTestFixture {};

TEST_F(TriggerRelaunchTest, SwitchingOffAndOnWhileHearingEndsThatContactAndStartsItNextStep) {
  GameObject* hive = Object("Hive", {0, 0});
  Circle(hive, 0.5f, false);
  auto* hiveEars = hive->AddComponent<ContactRecorder>();
  GameObject* bee = Object("Bee", {0, 0.2f});
  Circle(bee, 0.3f, true);
  auto* relauncher = bee->AddComponent<Relauncher>();
  auto* beeEars = bee->AddComponent<ContactRecorder>();

  Step();
  EXPECT_TRUE(relauncher->done);
  EXPECT_EQ(beeEars->Count(), 0u);
  const size_t hiveHeardFirst = hiveEars->Count();  // 1 if the hive's turn came first
  EXPECT_LE(hiveHeardFirst, 1u);
  Step();
  EXPECT_EQ(beeEars->Count(), 1u);
  EXPECT_EQ(hiveEars->Count(), hiveHeardFirst + 1);
  Step(3);
  EXPECT_EQ(beeEars->Count(), 1u);
}

}  // namespace
