#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestFixture.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"

using namespace engine;

namespace {

constexpr int BeeLayer = 8;
constexpr int HiveLayer = 9;

// Bees on a layer that ignores itself (an apart layer: its colliders stay out of
// Box2D's pairs) and hives they may touch.
class ApartContactsTest : public PhysicsTestFixture {
 protected:
  void SetUp() override {
    PhysicsTestFixture::SetUp();
    Physics2D::IgnoreLayerCollision(BeeLayer, BeeLayer);
  }
  GameObject* Bee(Vector2 at, float radius = 0.3f) {
    GameObject* go = Object("Bee", at, "Bee");
    go->SetLayer(BeeLayer);
    Circle(go, radius, true);
    go->AddComponent<ContactRecorder>();
    return go;
  }
  GameObject* Hive(const std::string& name, Vector2 at) {
    GameObject* go = Object(name, at, "Hive");
    go->SetLayer(HiveLayer);
    Circle(go, 0.5f, false);
    go->AddComponent<ContactRecorder>();
    return go;
  }
  static ContactRecorder& Ears(GameObject* go) { return *go->GetComponent<ContactRecorder>(); }
  static std::vector<std::string> Heard(GameObject* go) {
    std::vector<std::string> names;
    for (const auto& h : Ears(go).heard) names.push_back(h.other->AttachedObject()->Name());
    return names;
  }
  int Contacts() { return Engine().Module<PhysicsWorld>().ContactCount(); }
};

TEST_F(ApartContactsTest, AThickCrowdMakesNoPairsAmongItselfAndEachBeeHearsTheHiveItReaches) {
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 100; ++i)
    crowd.push_back(Bee({static_cast<float>(i % 10) * 0.2f, static_cast<float>(i / 10) * 0.2f}));
  GameObject* hive = Hive("Hive", {10, 0});
  Step(2);
  EXPECT_EQ(Contacts(), 0) << "a hundred overlapping bees, not one pair";

  // Three bees fly into the hive and stay: each heard once, on both sides.
  for (int i = 0; i < 3; ++i) MoveTo(crowd[static_cast<size_t>(i)], {10.2f, 0.1f * static_cast<float>(i)});
  Step(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Heard(crowd[static_cast<size_t>(i)]), std::vector<std::string>{"Hive"});
  EXPECT_EQ(Ears(hive).Count(), 3u);
  EXPECT_EQ(Contacts(), 3);
  EXPECT_EQ(Ears(crowd[3]).Count(), 0u);
}

// What switches a pair off and on, and what only moves it: an overlap that starts
// afresh is heard again, one that goes on is not.
TEST_F(ApartContactsTest, AnOverlapStartsAfreshAfterEitherSideIsSwitchedOffAndOn) {
  GameObject* bee = Bee({0, 0});
  GameObject* hive = Hive("Hive", {0.4f, 0});
  auto* beeCollider = bee->GetComponent<Collider2D>();
  auto* hiveCollider = hive->GetComponent<Collider2D>();
  struct Case {
    const char* what;
    std::function<void()> change;
    size_t heardAfter;
  };
  const std::vector<Case> cases{
      {"first overlap", [] {}, 1},
      {"moved within the hive",
       [&] {
         MoveTo(bee, {0.5f, 0.1f});
       },
       1},
      {"bee off and on in one frame", [&] { beeCollider->SetEnabled(false), beeCollider->SetEnabled(true); }, 2},
      {"hive off and on in one frame", [&] { hiveCollider->SetEnabled(false), hiveCollider->SetEnabled(true); }, 3},
      {"bee object off", [&] { bee->SetActive(false); }, 3},
      {"bee object on again", [&] { bee->SetActive(true); }, 4},
      {"out of reach",
       [&] {
         MoveTo(bee, {3, 0});
       },
       4},
      {"back in",
       [&] {
         MoveTo(bee, {0.3f, 0});
       },
       5},
      {"the layers ignore each other", [&] { Physics2D::IgnoreLayerCollision(BeeLayer, HiveLayer); }, 5},
      {"and may touch again", [&] { Physics2D::IgnoreLayerCollision(BeeLayer, HiveLayer, false); }, 6},
  };
  for (const Case& c : cases) {
    c.change();
    Step();
    EXPECT_EQ(Ears(bee).Count(), c.heardAfter) << c.what;
    EXPECT_EQ(Ears(hive).Count(), c.heardAfter) << c.what;
  }
}

TEST_F(ApartContactsTest, ABeeThatLeavesAndRejoinsTheApartLayersKeepsItsOverlapsGoing) {
  GameObject* bee = Bee({0, 0});
  Hive("Hive", {0.4f, 0});
  Step();
  ASSERT_EQ(Ears(bee).Count(), 1u);
  // The bee layer pairs with itself again: back in Box2D's pairs, still overlapping.
  Physics2D::IgnoreLayerCollision(BeeLayer, BeeLayer, false);
  Step(2);
  Physics2D::IgnoreLayerCollision(BeeLayer, BeeLayer);
  Step(2);
  EXPECT_EQ(Ears(bee).Count(), 1u) << "the overlap went on through both changes";
  MoveTo(bee, {3, 0});
  Step();
  MoveTo(bee, {0.3f, 0});
  Step();
  EXPECT_EQ(Ears(bee).Count(), 2u);
}

TEST_F(ApartContactsTest, ADropFallingThroughABowlOfSeveralPiecesIsCaughtOnce) {
  const std::array<Vector2, 8> bowl{Vector2{-2, 0}, {2, 0},        {2, 2},     {1.5f, 2},
                                    {1.5f, 0.5f},   {-1.5f, 0.5f}, {-1.5f, 2}, {-2, 2}};
  GameObject* basket = Object("Basket", {0, 0}, "Basket");
  basket->SetLayer(HiveLayer);
  ASSERT_TRUE(basket->AddComponent<PolygonCollider2D>()->SetPoints(bowl));
  GameObject* drop = Bee({-1.75f, 5});
  Step();
  for (float y = 5.0f; y > 0.2f; y -= 0.1f) {
    MoveTo(drop, {-1.75f + (5.0f - y) * 0.35f, y});
    Step();
  }
  EXPECT_EQ(Heard(drop), std::vector<std::string>{"Basket"});
}

// A bee that reaches two at once hears first of the one it came near last, as Box2D
// tells of its newest pairs first: a bee flicked past an acorn into a hive strikes the hive.
TEST_F(ApartContactsTest, OfTwoOverlapsStartingTogetherTheOneCameNearLastComesFirst) {
  Hive("Acorn", {0, 0});
  Hive("Hive", {1.3f, 0});
  GameObject* bee = Bee({-0.85f, 0});  // near the acorn, touching nothing
  Step(3);
  ASSERT_EQ(Ears(bee).Count(), 0u);
  MoveTo(bee, {0.6f, 0});
  Step();
  EXPECT_EQ(Heard(bee), (std::vector<std::string>{"Hive", "Acorn"}));
}

}  // namespace
