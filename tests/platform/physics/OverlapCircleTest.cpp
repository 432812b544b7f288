/*
 * Asks Physics2D which colliders a circle overlaps, choosing by layer mask. SetUp places four
 * trigger circles and keeps them in one vector; the tests then switch, move or query them without
 * running a physics step, so the answers must reflect the objects as they stand at the call. Found
 * turns a query into sorted names, which makes the comparisons independent of the order of the
 * results.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestFixture.h"
#include "platform/physics/Physics2D.h"

using namespace engine;

namespace {

class OverlapCircleTest : public PhysicsTestFixture {
 protected:
  void SetUp() override {
    PhysicsTestFixture::SetUp();
    // Three bees under the finger, on layers 0, 3 and 8, and one far away on layer 3.
    for (int layer : {0, 3, 8}) {
      // The layer also sets the place: x is 0, 0.3 and 0.8, so a circle of radius 1 at the origin
      // reaches all three.
      GameObject* go = Object("Bee " + std::to_string(layer), {0.1f * static_cast<float>(layer), 0});
      go->SetLayer(layer);
      colliders.push_back(Circle(go, 0.5f, true));
    }
    GameObject* far = Object("Far Bee", {20, 0});
    far->SetLayer(3);
    colliders.push_back(Circle(far, 0.5f, true));
  }
  std::vector<std::string> Found(Vector2 point, float radius, int mask) {
    std::vector<std::string> names;
    for (Collider2D* c : Physics2D::OverlapCircleAll(point, radius, mask)) names.push_back(c->AttachedObject()->Name());
    std::sort(names.begin(), names.end());
    return names;
  }
  // In order of creation: layers 0, 3 and 8, then the far bee. The tests pick colliders by these
  // indices.
  std::vector<Collider2D*> colliders;
};

TEST_F(OverlapCircleTest, OnlyCollidersOnTheLayersOfTheMaskAreFound) {
  using Names = std::vector<std::string>;
  struct Case {
    int mask;
    Names expected;
  };
  const Case cases[] = {
      {0, {}},
      {Physics2D::LayerBit(3), {"Bee 3"}},
      {Physics2D::LayerBit(0) | Physics2D::LayerBit(8), {"Bee 0", "Bee 8"}},
      {Physics2D::AllLayers, {"Bee 0", "Bee 3", "Bee 8"}},
      {Physics2D::LayerBit(5), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(Found({0, 0}, 1.0f, c.mask), c.expected);
  }
  // A layer past 31 has no bit, so its mask is empty and matches nothing.
  EXPECT_EQ(Physics2D::LayerBit(32), 0);
}

TEST_F(OverlapCircleTest, OffInactiveAndMovedCollidersAreSeenAsTheyAreNow) {
  colliders[0]->SetEnabled(false);
  colliders[1]->AttachedObject()->SetActive(false);
  EXPECT_EQ(Found({0, 0}, 1.0f, Physics2D::AllLayers), std::vector<std::string>{"Bee 8"});

  // Moved by its Transform, without a physics step in between.
  MoveTo(colliders[3]->AttachedObject(), {0, 0.5f});
  // The far bee now spans y from 0 to 1, which the small circle meets; the query below finds
  // nothing left at its old place.
  EXPECT_EQ(Found({0, 0}, 0.2f, Physics2D::LayerBit(3)), std::vector<std::string>{"Far Bee"});
  EXPECT_EQ(Found({20, 0}, 1.0f, Physics2D::AllLayers), std::vector<std::string>{});
}

TEST_F(OverlapCircleTest, TheBufferOfTheCallerIsReused) {
  std::vector<Collider2D*> results;
  results.reserve(16);
  results.push_back(nullptr);  // stale content is cleared
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1.0f, results), 3);
  EXPECT_EQ(results.size(), 3u);
  EXPECT_EQ(std::count(results.begin(), results.end(), nullptr), 0);
  // Overlapping the rim counts; a circle just short of it does not.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({20.9f, 0}, 0.5f, results), 1);
  // The far bee's rim is at x = 20.5. The circle above reaches down to 20.4 and overlaps it; this
  // one ends at 20.6 and misses.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({21.1f, 0}, 0.5f, results), 0);
}

}  // namespace
