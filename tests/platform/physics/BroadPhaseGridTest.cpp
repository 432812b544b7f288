/*
 * Checks that BroadPhaseGrid returns the same fixtures, in the same order, as Box2D's own tree
 * query. The fixture fills a b2World with colliders; a test rebuilds the grid from that world's
 * broad phase, then puts each box to both and compares the two lists. The grid is rebuilt after
 * each world step, before it is asked anything, because the step follows a move of the basket. A
 * separate test covers a world without bodies.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/physics/BroadPhaseGrid.h"

using namespace engine;

namespace {

// A garden's still colliders straight in Box2D: hives and acorns of two sizes
// scattered about, a long border, a fence of several parts, and a basket that moves.
class BroadPhaseGridTest : public ::testing::Test {
 protected:
  // The fixed seed gives the same garden on each run of a build, so a failing box can be met
  // again.
  BroadPhaseGridTest() : _world(b2Vec2(0.0f, 0.0f)) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spot(-12.0f, 12.0f);
    for (int i = 0; i < 40; ++i) {
      b2CircleShape circle;
      circle.m_radius = i % 3 == 0 ? 0.25f : 0.7f;
      Add(b2Vec2(spot(random), spot(random)), circle);
    }
    b2EdgeShape border;
    border.SetTwoSided(b2Vec2(-15.0f, -15.0f), b2Vec2(15.0f, -15.0f));
    Add(b2Vec2(0.0f, 0.0f), border);
    // A chain of five posts has four edges, and Box2D keeps a tree entry for each. A box across
    // several edges therefore reports this one fixture several times, and the grid has to repeat
    // it too.
    b2ChainShape fence;
    const b2Vec2 posts[] = {{-14, 14}, {-6, 15}, {0, 14}, {6, 15}, {14, 14}};
    fence.CreateChain(posts, 5, posts[0], posts[4]);
    Add(b2Vec2(0.0f, 0.0f), fence);
    b2PolygonShape basket;
    basket.SetAsBox(1.0f, 0.3f);
    _basket = Add(b2Vec2(0.0f, -10.0f), basket);
  }

  b2Body* Add(const b2Vec2& at, const b2Shape& shape) {
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position = at;
    b2Body* body = _world.CreateBody(&def);
    b2FixtureDef fixture;
    // CreateFixture clones the shape, so the caller's local shape may go out of scope afterwards.
    fixture.shape = &shape;
    fixture.isSensor = true;
    body->CreateFixture(&fixture);
    return body;
  }

  std::vector<b2Fixture*> AskTheTree(const b2AABB& box) {
    struct Gather final : b2QueryCallback {
      std::vector<b2Fixture*> found;
      bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // True keeps the query going; false would end it at the first fixture.
        return true;
      }
    } gather;
    _world.QueryAABB(&gather, box);
    return gather.found;
  }

  std::vector<b2Fixture*> AskTheGrid(const b2AABB& box) {
    std::vector<b2Fixture*> found;
    _grid.Query(box, found);
    return found;
  }

  void Rebuild() { _grid.Rebuild(_world.GetContactManager().m_broadPhase); }

  static b2AABB Box(float left, float bottom, float right, float top) {
    b2AABB box;
    box.lowerBound.Set(left, bottom);
    box.upperBound.Set(right, top);
    return box;
  }

  b2World _world;
  b2Body* _basket = nullptr;
  BroadPhaseGrid _grid;
};

// Every box a bee may ask about gets what the tree answers, in the tree's order: the
// crowd's contacts start in that order, so a change of it would change the game.
TEST_F(BroadPhaseGridTest, AnswersAsTheTreeDoesInItsOrder) {
  std::mt19937 random(11);
  // The spots reach past the border and fence at 15, so some boxes lie partly or wholly outside
  // the garden.
  std::uniform_real_distribution<float> spot(-18.0f, 18.0f);
  std::uniform_real_distribution<float> size(0.05f, 4.0f);
  for (int move = 0; move < 6; ++move) {
    // The basket walks, and the tree moves its box and rebalances.
    _basket->SetTransform(b2Vec2(-12.0f + 4.5f * static_cast<float>(move), -10.0f), 0.0f);
    _world.Step(1.0f / 60.0f, 1, 1);
    Rebuild();
    for (int i = 0; i < 400; ++i) {
      const float x = spot(random);
      const float y = spot(random);
      const b2AABB box = Box(x, y, x + size(random), y + size(random));
      // Comparing whole vectors checks order and repeats as well as membership.
      ASSERT_EQ(AskTheGrid(box), AskTheTree(box)) << "move " << move << ", box " << i;
    }
  }
}

TEST_F(BroadPhaseGridTest, BoxesAtTheEdgesAnswerAsTheTreeDoes) {
  Rebuild();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Comparisons with NaN are false, so Box2D's overlap test never rejects on that left bound; the
  // other three bounds still apply, and the grid must agree.
  constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    b2AABB box;
  } cases[] = {
      {"the whole garden", Box(-20, -20, 20, 20)},
      {"far outside", Box(100, 100, 101, 101)},
      {"reaching in from outside", Box(-40, -15.5f, -14, -14.5f)},
      {"along the fence", Box(-20, 13.5f, 20, 15.5f)},
      {"a point", Box(0, -10, 0, -10)},
      {"to infinity", Box(-kInfinity, -kInfinity, kInfinity, 0)},
      {"not a number", Box(kNotANumber, 0, 1, 1)},
  };
  for (const auto& c : cases) EXPECT_EQ(AskTheGrid(c.box), AskTheTree(c.box)) << c.what;
}

TEST(BroadPhaseGridEmptyTest, AnEmptyTreeFindsNothing) {
  b2World world(b2Vec2(0.0f, 0.0f));
  BroadPhaseGrid grid;
  grid.Rebuild(world.GetContactManager().m_broadPhase);
  b2AABB box;
  box.lowerBound.Set(-1.0f, -1.0f);
  box.upperBound.Set(1.0f, 1.0f);
  // Starts with a stale entry to show that Query clears the list it is given, even when it finds
  // nothing.
  std::vector<b2Fixture*> found{nullptr};
  grid.Query(box, found);
  EXPECT_TRUE(found.empty());
}

}  // namespace
