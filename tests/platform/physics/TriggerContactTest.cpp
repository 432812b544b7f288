#include <gtest/gtest.h>

#include "PhysicsTestFixture.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// A bee (a trigger circle) and a basket (a solid box tagged "Basket"), apart at first.
class TriggerContactTest : public PhysicsTestFixture {
 protected:
  // The bee reaches x = 0.5 and the basket spans x from 4 to 6 and y from -0.5 to 0.5. The closing
  // step runs with the two apart, so both recorders start at 0.
  void SetUp() override {
    PhysicsTestFixture::SetUp();
    bee = Object("Bee", {0, 0}, "Bee");
    beeCollider = Circle(bee, 0.5f, true);
    beeEars = bee->AddComponent<ContactRecorder>();
    basket = Object("Basket", {5, 0}, "Basket");
    basketCollider = Box(basket, {2, 1}, false);
    basketEars = basket->AddComponent<ContactRecorder>();
    Step();
  }
  // Puts the bee's centre inside the basket, 0.2 from its left edge and 0.2 below its top.
  void Overlap() { MoveTo(bee, {4.2f, 0.3f}); }
  void Apart() { MoveTo(bee, {0, 0}); }

  GameObject* bee = nullptr;
  CircleCollider2D* beeCollider = nullptr;
  ContactRecorder* beeEars = nullptr;
  GameObject* basket = nullptr;
  BoxCollider2D* basketCollider = nullptr;
  ContactRecorder* basketEars = nullptr;
};

TEST_F(TriggerContactTest, BothObjectsHearOnceWhenAnOverlapStartsWithTheOtherColliderAndItsTag) {
  EXPECT_EQ(beeEars->Count(), 0u);
  Overlap();
  Step();
  ASSERT_EQ(beeEars->Count(), 1u);
  EXPECT_EQ(beeEars->heard[0].other, basketCollider);
  EXPECT_EQ(beeEars->heard[0].tag, "Basket");
  ASSERT_EQ(basketEars->Count(), 1u);
  EXPECT_EQ(basketEars->heard[0].other, beeCollider);
  EXPECT_EQ(basketEars->heard[0].tag, "Bee");

  MoveTo(bee, {4.3f, 0.2f});  // still inside: the same overlap
  Step(5);
  EXPECT_EQ(beeEars->Count(), 1u);
  EXPECT_EQ(basketEars->Count(), 1u);

  Apart();
  // This step lets the world see the two apart, so the return counts as a second overlap.
  Step();
  Overlap();
  Step();
  EXPECT_EQ(beeEars->Count(), 2u);
  EXPECT_EQ(basketEars->Count(), 2u);
}

TEST_F(TriggerContactTest, SwitchingAColliderOffAndOnReportsAnOverlapItStillHasAfresh) {
  Overlap();
  Step();
  ASSERT_EQ(beeEars->Count(), 1u);

  // Off and at once on again, as a launched bee does.
  beeCollider->SetEnabled(false);
  // No step runs between off and on, yet the overlap must still count as ended and begun anew.
  beeCollider->SetEnabled(true);
  Step();
  EXPECT_EQ(beeEars->Count(), 2u);
  EXPECT_EQ(basketEars->Count(), 2u);

  // Off for a while: nothing; on again: reported again.
  beeCollider->SetEnabled(false);
  Step(3);
  EXPECT_EQ(beeEars->Count(), 2u);
  beeCollider->SetEnabled(true);
  Step();
  EXPECT_EQ(beeEars->Count(), 3u);

  // The same when the whole object is switched off and on.
  bee->SetActive(false);
  Step();
  bee->SetActive(true);
  Step();
  EXPECT_EQ(beeEars->Count(), 4u);
  EXPECT_EQ(basketEars->Count(), 4u);
  EXPECT_EQ(basketEars->heard.back().tag, "Bee");
}

TEST_F(TriggerContactTest, ADisabledColliderNeverTouchesAndADisabledBehaviourHearsNothing) {
  basketCollider->SetEnabled(false);
  Overlap();
  Step();
  EXPECT_EQ(beeEars->Count(), 0u);

  basketCollider->SetEnabled(true);
  // Silences only the basket's listener. Its collider still touches, so the bee hears of the
  // contact.
  basketEars->SetEnabled(false);
  Step();
  EXPECT_EQ(beeEars->Count(), 1u);
  EXPECT_EQ(basketEars->Count(), 0u);
}

// The world skips switched-off colliders when it moves bodies to their Transforms; a
// collider keeps being moved after others are switched off, destroyed or moved up the
// world's list into their places.
TEST_F(TriggerContactTest, OnlySwitchedOnCollidersFollowTheirTransformsAsOthersComeAndGo) {
  GameObject* idle = Object("Idle", {0, 3}, "Bee");
  auto* idleCollider = Circle(idle, 0.5f, true);
  GameObject* last = Object("Last", {0, -3}, "Bee");
  Circle(last, 0.5f, true);
  auto* lastEars = last->AddComponent<ContactRecorder>();
  idleCollider->SetEnabled(false);
  beeCollider->SetEnabled(false);
  Step();
  GameObject::Destroy(bee);  // the last collider takes its place in the world's list
  Step();

  MoveTo(last, {4.2f, 0.3f});
  MoveTo(idle, {5.8f, 0.3f});
  Step();
  EXPECT_EQ(lastEars->Count(), 1u);
  ASSERT_EQ(basketEars->Count(), 1u);
  EXPECT_EQ(basketEars->heard[0].tag, "Bee");
  idleCollider->SetEnabled(true);
  Step();
  EXPECT_EQ(basketEars->Count(), 2u) << "switched on where it was moved while off";
}

TEST_F(TriggerContactTest, OnlyPairsWithATriggerOnDifferentObjectsTouch) {
  beeCollider->SetIsTrigger(false);
  Overlap();
  Step();
  EXPECT_EQ(beeEars->Count(), 0u);  // two solid colliders: no trigger contact

  // One trigger in the pair is enough, whichever side it is on. The bee is already inside, so the
  // contact starts without any movement.
  basketCollider->SetIsTrigger(true);
  Step(2);
  EXPECT_EQ(beeEars->Count(), 1u);

  // Two triggers of one object never report each other.
  GameObject* hive = Object("Hive", {-10, 0});
  Circle(hive, 1.0f, true);
  Circle(hive, 0.5f, true);
  auto* hiveEars = hive->AddComponent<ContactRecorder>();
  Step(2);
  EXPECT_EQ(hiveEars->Count(), 0u);
}

TEST_F(TriggerContactTest, NoContactsWhileGameTimeStandsStill) {
  Time::SetTimeScale(0.0f);
  Overlap();
  Step(3);
  EXPECT_EQ(beeEars->Count(), 0u);
  // The overlap was held back, not lost: it is reported in the first step after time runs again.
  Time::SetTimeScale(1.0f);
  Step();
  EXPECT_EQ(beeEars->Count(), 1u);
}

TEST_F(TriggerContactTest, AColliderOfAChildFollowsItsParent) {
  GameObject* holder = Object("Beekeeper", {-6, -3});
  basket->GetTransform()->SetParent(holder->GetTransform(), false);
  // Sets the world position after the parenting, so the basket sits exactly on its holder. Moving
  // the holder to the origin then carries the basket onto the bee.
  MoveTo(basket, {-6, -3});
  MoveTo(bee, {0, 0});
  Step();
  EXPECT_EQ(beeEars->Count(), 0u);
  holder->GetTransform()->SetPosition({0, 0});  // the basket walks onto the bee
  Step();
  EXPECT_EQ(beeEars->Count(), 1u);
}

TEST_F(TriggerContactTest, ACopiedObjectHasAColliderOfItsOwn) {
  GameObject* copy = GameObject::Instantiate(*bee);
  auto* copyCollider = copy->GetComponent<CircleCollider2D>();
  auto* copyEars = copy->GetComponent<ContactRecorder>();
  ASSERT_NE(copyCollider, beeCollider);
  EXPECT_TRUE(copyCollider->IsTrigger());
  EXPECT_EQ(copyCollider->Radius(), 0.5f);

  // Both circles are triggers on different objects, so the copy is moved off the bee before the
  // first step lest the two touch each other.
  MoveTo(copy, {5, 0});
  Step();
  EXPECT_EQ(copyEars->Count(), 1u);
  EXPECT_EQ(beeEars->Count(), 0u);
  EXPECT_EQ(basketEars->Count(), 1u);
  EXPECT_EQ(basketEars->heard[0].other, copyCollider);

  // The copy must keep working once its original is gone: leaving and coming back gives it a
  // second contact.
  GameObject::Destroy(bee);
  Step();
  MoveTo(copy, {0, 0});
  Step();
  MoveTo(copy, {5, 0});
  Step();
  EXPECT_EQ(copyEars->Count(), 2u);

  // A pooled template never touches anything; each copy of it does.
  MoveTo(copy, {-5, 0});
  // The copy was moved to x = -5 first, so that only the basket can touch honey. The template
  // stands right on the basket, yet the basket's count stays at the 2 visits of the copy.
  GameObject* honeyTemplate = Engine().Scenes().BuildTemplate([&] {
    GameObject* honey = Object("Honey", {5, 0});
    Circle(honey, 0.2f, true);
    honey->AddComponent<ContactRecorder>();
    return honey;
  });
  Step();
  EXPECT_EQ(basketEars->Count(), 2u);
  // The instance takes the template's place at x = 5 and, unlike it, takes part in physics: one
  // contact for the drop, the third for the basket.
  GameObject* drop = GameObject::Instantiate(*honeyTemplate);
  Step();
  EXPECT_EQ(drop->GetComponent<ContactRecorder>()->Count(), 1u);
  EXPECT_EQ(basketEars->Count(), 3u);
}

}  // namespace
