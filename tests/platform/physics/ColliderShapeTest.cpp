/*
 * Checks that colliders occupy the right area and report contacts once each. Overlap queries probe
 * chosen points for shape, while a ContactRecorder on a moving object collects the contacts it
 * hears. Changes to transforms are followed by a Step before contacts are counted, because
 * contacts are worked out during the frame. The cases run from scaled and turned shapes to concave
 * polygons, open lines and a collider shrunk to nothing.
 */
#include <gtest/gtest.h>

#include <array>

#include "PhysicsTestFixture.h"
#include "platform/core/LogStream.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"

using namespace engine;

namespace {

class ColliderShapeTest : public PhysicsTestFixture {
 protected:
  // Compares by pointer, so other colliders found at the same place do not matter. A radius of 0
  // asks about a single point.
  bool Finds(Vector2 point, float radius, const Collider2D* collider) {
    for (Collider2D* found : Physics2D::OverlapCircleAll(point, radius))
      if (found == collider) return true;
    return false;
  }
};

TEST_F(ColliderShapeTest, ShapesFollowPositionRotationAndScaleOfTheTransform) {
  struct Probe {
    Vector2 point;
    bool inside;
  };
  // A circle of radius 0.5 scaled (2, -3): radius 1.5; offset (1, 0) becomes (2, 0).
  GameObject* circleObject = Object("Circle", {10, 0});
  circleObject->GetTransform()->SetLocalScale({2, -3, 1});
  CircleCollider2D* circle = Circle(circleObject, 0.5f, true);
  circle->SetOffset({1, 0});
  // The larger scale by size, ignoring the sign, sets the radius: 0.5 times 3.
  EXPECT_FLOAT_EQ(circle->WorldRadius(), 1.5f);
  // The centre lies at x = 12, so each probe is 1.4 or 1.6 away, just inside or just outside the
  // radius of 1.5.
  for (const Probe& p :
       {Probe{{12, 1.4f}, true}, Probe{{12, 1.6f}, false}, Probe{{10.6f, 0}, true}, Probe{{10.4f, 0}, false}}) {
    SCOPED_TRACE(testing::Message() << p.point.x << ", " << p.point.y);
    EXPECT_EQ(Finds(p.point, 0.0f, circle), p.inside);
  }

  // A 4 x 1 box turned by 90 degrees stands upright.
  GameObject* boxObject = Object("Box", {-10, 0});
  boxObject->GetTransform()->SetLocalEulerAngles({0, 0, 90});
  BoxCollider2D* box = Box(boxObject, {4, 1}, false);
  // Upright, the box reaches 2 up and down but only 0.5 sideways. The probe at x = -8.5 would be
  // inside if the turn were ignored.
  for (const Probe& p :
       {Probe{{-10, 1.9f}, true}, Probe{{-10, -1.9f}, true}, Probe{{-8.5f, 0}, false}, Probe{{-10.4f, 0}, true}}) {
    SCOPED_TRACE(testing::Message() << p.point.x << ", " << p.point.y);
    EXPECT_EQ(Finds(p.point, 0.0f, box), p.inside);
  }
}

TEST_F(ColliderShapeTest, AConcavePolygonLeavesItsNotchEmpty) {
  // A basket's bowl: a U of width 4 and height 2 with walls 0.5 thick.
  const std::array<Vector2, 8> bowl{Vector2{-2, 0}, {2, 0},        {2, 2},     {1.5f, 2},
                                    {1.5f, 0.5f},   {-1.5f, 0.5f}, {-1.5f, 2}, {-2, 2}};
  GameObject* basket = Object("Basket", {0, 0}, "Basket");
  auto* polygon = basket->AddComponent<PolygonCollider2D>();
  ASSERT_TRUE(polygon->SetPoints(bowl));
  // A concave outline cannot be a single convex shape, so it is split into pieces.
  EXPECT_GT(polygon->PieceCount(), 1);
  EXPECT_TRUE(Finds({0, 0.25f}, 0.0f, polygon));
  EXPECT_TRUE(Finds({1.75f, 1.5f}, 0.0f, polygon));
  EXPECT_FALSE(Finds({0, 1.2f}, 0.0f, polygon));
  // The floor's top is at 0.5, which is 0.7 below the point, so a circle of 0.8 reaches it
  // although the point itself is in the gap.
  EXPECT_TRUE(Finds({0, 1.2f}, 0.8f, polygon));

  // A honey drop falling into the bowl is caught once, though it touches several pieces.
  GameObject* honey = Object("Honey", {0, 5});
  Circle(honey, 0.3f, true);
  auto* ears = honey->AddComponent<ContactRecorder>();
  Step();
  // The drop has radius 0.3 and meets the floor below y = 0.8, so it overlaps for several frames;
  // those must not add further contacts.
  for (float y = 5.0f; y > 0.3f; y -= 0.1f) {
    MoveTo(honey, {0, y});
    Step();
  }
  EXPECT_EQ(ears->Count(), 1u);
  EXPECT_EQ(ears->heard[0].tag, "Basket");

  int errors = 0;
  const int token = LogStream::Subscribe(
      [&](LogType type, std::string_view, std::string_view) { errors += type == LogType::Error ? 1 : 0; });
  // In this order the first and third sides cross at (0.5, 0.5), so the outline is rejected with
  // one error.
  const std::array<Vector2, 4> bowTie{Vector2{0, 0}, {1, 1}, {1, 0}, {0, 1}};
  EXPECT_FALSE(polygon->SetPoints(bowTie));
  LogStream::Unsubscribe(token);
  EXPECT_EQ(errors, 1);
  // A rejected outline does not bring the old one back: the bowl's floor is gone too.
  EXPECT_FALSE(Finds({0, 0.25f}, 0.0f, polygon));
}

TEST_F(ColliderShapeTest, ABorderLineReportsACrossingOnceEvenAtACorner) {
  // The bottom-left corner of the play field.
  const std::array<Vector2, 3> corner{Vector2{-4, 6}, {-4, -6}, {4, -6}};
  GameObject* border = Object("Border", {0, 0}, "BlackBox");
  auto* edge = border->AddComponent<EdgeCollider2D>();
  edge->SetPoints(corner);
  GameObject* coin = Object("Coin", {0, 0});
  Circle(coin, 0.3f, true);
  auto* ears = coin->AddComponent<ContactRecorder>();
  Step();
  EXPECT_EQ(ears->Count(), 0u);  // inside the field, the line is far away
  // Only 0.1 from each line with a radius of 0.3. Both lines belong to one collider, so this is
  // one contact.
  MoveTo(coin, {-3.9f, -5.9f});  // touches both lines at once
  Step();
  // Now 1.0 from the left line but still on the bottom one, so the contact never breaks and is not
  // reported again.
  MoveTo(coin, {-3.0f, -6.0f});  // slides along the bottom
  Step();
  ASSERT_EQ(ears->Count(), 1u);
  EXPECT_EQ(ears->heard[0].tag, "BlackBox");
  EXPECT_TRUE(Finds({-4, 0}, 0.01f, edge));
  // The line encloses no area; the middle of the field is 4 away from it and stays empty.
  EXPECT_FALSE(Finds({0, 0}, 1.0f, edge));
}

TEST_F(ColliderShapeTest, AColliderScaledToNothingTouchesNothingUntilItGrowsBack) {
  GameObject* acorn = Object("Acorn", {0, 0});
  CircleCollider2D* collider = Circle(acorn, 0.5f, true);
  auto* ears = acorn->AddComponent<ContactRecorder>();
  GameObject* basket = Object("Basket", {0, 0}, "Basket");
  Box(basket, {2, 1}, false);
  Step();
  ASSERT_EQ(ears->Count(), 1u);

  // A zero scale leaves no area, so the current overlap ends here; that is why growing back counts
  // as a second contact.
  acorn->GetTransform()->SetLocalScale({0, 0, 0});
  Step();
  EXPECT_FALSE(collider->IsTouchable());
  EXPECT_FALSE(Finds({0, 0}, 0.1f, collider));
  acorn->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});  // growing back while it overlaps
  Step();
  EXPECT_TRUE(collider->IsTouchable());
  EXPECT_EQ(ears->Count(), 2u);
  acorn->GetTransform()->SetLocalScale({1, 1, 1});  // growing on is the same overlap
  // The radius changes while the overlap lasts, which must not be heard as a new contact.
  collider->SetRadius(0.7f);
  Step();
  EXPECT_EQ(ears->Count(), 2u);
  // 0.65 lies outside the old radius of 0.5 and inside the new 0.7, so the query sees the changed
  // shape.
  EXPECT_TRUE(Finds({0.65f, 0}, 0.0f, collider));
}

}  // namespace
