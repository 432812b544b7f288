/*
 * Sends two kinds of waypoint animator, one moving the world position and one the anchored
 * position of a UI rectangle, along the same three points and checks where they are at chosen
 * times. Walker hides the difference behind a life-cycle pointer and a function that reads the
 * position, so one timeline test serves both. The other tests cover image changes at a waypoint,
 * stopping, clearing the repeat flag, copying and an empty path. Waypoints are handed over before
 * an animator starts, since a start with no path is refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnimatorFixture.h"
#include "game/animators/TransformWorldPositionAnimator.h"
#include "game/animators/UIRectTransformAnchoredPositionAnimator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "support/DesignerFields.h"

using namespace engine;
using namespace game;

namespace {

// Three waypoints: pauses of 0, 0.5 and 0 s before moves of 1, 1 and 2 s (Linear), so the
// moves start at 0, 1.5 and 2.5 s and a pass lasts 4.5 s. The walker starts off the path.
const Vector2 Start{-2.0f, 0.0f};
// Points, Delays and Durations are read with the same index, so they must keep the same length.
const std::vector<Vector2> Points = {{0.0f, 0.0f}, {4.0f, 0.0f}, {4.0f, 4.0f}};
const float Delays[] = {0.0f, 0.5f, 0.0f};
const float Durations[] = {1.0f, 1.0f, 2.0f};

// t is not clamped. With t = 0.5, the way from (-2, 0) to (0, 0) gives (-1, 0).
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

class WaypointAnimatorTest : public animator_test::AnimatorFixture {
 public:
  // Either kind of waypoint animator, walking the three waypoints.
  struct Walker {
    AnimatorLifeCycle* animator = nullptr;
    // Reads the position anew at each call through a pointer to the walker's transform, so it must
    // not be called after the fixture is torn down.
    std::function<Vector2()> position;
  };

  Walker MakeWorldWalker(bool repeat) {
    std::vector<TransformWorldPositionAnimatorData> path;
    for (size_t i = 0; i < Points.size(); ++i) {
      // These points have no parent, so their local and world positions agree and the path is the
      // same for both kinds of walker.
      Transform* point = GameObject::Create("Waypoint " + std::to_string(i))->GetTransform();
      point->SetLocalPosition({Points[i].x, Points[i].y, 0.0f});
      path.push_back({point, Delays[i], Durations[i], Ease::Linear});
    }
    GameObject* object = GameObject::Create("Logo Bee");
    object->GetTransform()->SetPosition({Start.x, Start.y, 0.0f});
    // Kept inactive until the path and the fields are set. An active object could start by itself
    // with no waypoints, and an empty path does not start.
    object->SetActive(false);
    auto* animator = object->AddComponent<TransformWorldPositionAnimator>();
    animator->SetWaypoints(path);
    testing_support::SetFieldValues(*animator, {{"_repeat", repeat}, {"_animateOnStart", true}});
    object->SetActive(true);
    // Follows the activation directly, so that time 0 in the checks is the moment the walker may
    // begin.
    StartClock();
    Transform* t = object->GetTransform();
    return {animator, [t] { return Vector2{t->Position().x, t->Position().y}; }};
  }

  UIRectTransformAnchoredPositionAnimator* MakeAnchoredAnimator(
      bool repeat, const std::function<void(std::vector<UIRectTransformAnchoredPositionAnimatorData>&)>& more = {}) {
    std::vector<UIRectTransformAnchoredPositionAnimatorData> path;
    for (size_t i = 0; i < Points.size(); ++i) {
      UIRectTransformAnchoredPositionAnimatorData waypoint;
      // The easing is left at the struct's default, and the halfway checks of the shared timeline
      // hold only if that default is linear.
      waypoint.Position = MakeRect("Waypoint " + std::to_string(i), Points[i], {10.0f, 10.0f});
      waypoint.DelayUntilStart = Delays[i];
      waypoint.Duration = Durations[i];
      path.push_back(waypoint);
    }
    // Lets a test alter the finished waypoints before the animator receives them.
    if (more) more(path);
    return Make<UIRectTransformAnchoredPositionAnimator>("Tutorial Hand", [&](auto& a) {
      // The first move begins wherever the object stands, so the start position has to be in place
      // before the animator runs.
      static_cast<RectTransform*>(a.GetTransform())->SetAnchoredPosition(Start);
      a.SetWaypoints(path);
      testing_support::SetFieldValues(a, {{"_repeat", repeat}, {"_animateOnStart", true}});
    });
  }

  Walker MakeAnchoredWalker(bool repeat) {
    auto* animator = MakeAnchoredAnimator(repeat);
    auto* rect = static_cast<RectTransform*>(animator->GetTransform());
    return {animator, [rect] { return rect->AnchoredPosition(); }};
  }

  static void ExpectAt(Vector2 expected, Vector2 actual, const char* what, float tolerance = 0.02f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << what;
  }
};

TEST_F(WaypointAnimatorTest, MovesStartAfterTheirPausesAndAPassEndsWithTheLastMove) {
  struct Case {
    const char* name;
    bool repeat;
    std::function<Walker(WaypointAnimatorTest&, bool)> make;
  };
  const std::vector<Case> cases = {
      {"world position, repeating", true, [](WaypointAnimatorTest& t, bool r) { return t.MakeWorldWalker(r); }},
      {"world position, one pass", false, [](WaypointAnimatorTest& t, bool r) { return t.MakeWorldWalker(r); }},
      {"anchored position, repeating", true, [](WaypointAnimatorTest& t, bool r) { return t.MakeAnchoredWalker(r); }},
      {"anchored position, one pass", false, [](WaypointAnimatorTest& t, bool r) { return t.MakeAnchoredWalker(r); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Walker walker = c.make(*this, c.repeat);
    // Halfway through the first 1 s move, from (-2, 0) to (0, 0): x is -1.
    RunUntil(0.5);
    ExpectAt(Lerp(Start, Points[0], 0.5f), walker.position(), "the first move, from where it stood");
    RunUntil(1.0);
    ExpectAt(Points[0], walker.position(), "at waypoint 0");
    RunUntil(1.49);
    ExpectAt(Points[0], walker.position(), "pausing before waypoint 1");
    // The move to (4, 0) is 0.5 s old, so x is 2. Without the 0.5 s pause the walker would already
    // be at waypoint 1.
    RunUntil(2.0);
    ExpectAt(Lerp(Points[0], Points[1], 0.5f), walker.position(), "the second move began at 1.5 s");
    RunUntil(2.5);
    ExpectAt(Points[1], walker.position(), "at waypoint 1");
    // Half of the 2 s move from (4, 0) to (4, 4): the walker is at (4, 2).
    RunUntil(3.5);
    ExpectAt(Lerp(Points[1], Points[2], 0.5f), walker.position(), "the third move began at 2.5 s");
    RunUntil(4.49);
    EXPECT_TRUE(walker.animator->Animating());
    // The pass ended at 4.5 s. When repeating, the next one has no pause first and is 0.1 s into
    // its 1 s move from (4, 4) to (0, 0), so the walker is near (3.6, 3.6). After a single pass it
    // is set to (0, 0) without any move.
    RunUntil(4.6);
    if (c.repeat) {
      // Within a frame: a wait ends on the first frame at or past its end.
      ExpectAt(Lerp(Points[2], Points[0], 0.1f), walker.position(), "the next pass leads back to waypoint 0", 0.05f);
      EXPECT_TRUE(walker.animator->Animating());
    } else {
      ExpectAt(Points[0], walker.position(), "one pass, then back on waypoint 0 at once");
      EXPECT_FALSE(walker.animator->Animating());
      RunFor(1.0);
      ExpectAt(Points[0], walker.position(), "and there it stays");
    }
  }
}

TEST_F(WaypointAnimatorTest, AWaypointChangesAnImageAsItsMoveBeginsAndStoppingJumpsToTheFirstWaypoint) {
  const Sprite pressed("ui/tick.svg");
  const Color tint{1.0f, 0.8f, 0.2f, 1.0f};
  Image* finger = MakePanel("Finger Picture", {0.0f, 200.0f}, {40.0f, 40.0f})->GetGameObject()->GetComponent<Image>();
  auto* animator = MakeAnchoredAnimator(true, [&](auto& path) {
    // Waypoint 1 has a pause of 0.5 s before it. The checks at 1.49 and 1.51 s therefore tell a
    // change at the start of the move from one made on arrival at waypoint 0, at 1 s.
    path[1].ChangeImageOnStart = true;
    path[1].Image = finger;
    path[1].SpriteOnStart = pressed;
    path[1].ColorOnStart = tint;
  });
  auto* rect = static_cast<RectTransform*>(animator->GetTransform());
  RunUntil(1.49);
  EXPECT_FALSE(finger->HasSprite());
  EXPECT_EQ(Color::White(), finger->GetColor());
  RunUntil(1.51);
  EXPECT_EQ(pressed, finger->GetSprite()) << "as the move to waypoint 1 begins";
  EXPECT_EQ(tint, finger->GetColor());

  // Midway to waypoint 1, at about (2, 0), so the jump caused by stopping can be seen. It leads to
  // waypoint 0, not to (-2, 0) where the hand first stood.
  RunUntil(2.0);
  animator->StopAnimation();
  ExpectAt(Points[0], rect->AnchoredPosition(), "back on waypoint 0 before any further frame");
  EXPECT_FALSE(animator->Animating());
  RunFor(1.0);
  ExpectAt(Points[0], rect->AnchoredPosition(), "and it stays there");
  EXPECT_EQ(pressed, finger->GetSprite()) << "a changed image keeps its look";
  EXPECT_EQ(tint, finger->GetColor());
}

TEST_F(WaypointAnimatorTest, TheWorldPositionWalkerGoesToEachWaypointsLocalCoordinates) {
  Transform* parent = GameObject::Create("Path Holder")->GetTransform();
  // With this parent the waypoint lies at (11, 12) in the world, while its local position is (1,
  // 2). The walker has no parent, so the two readings end 10 units apart on each axis.
  parent->SetPosition({10.0f, 10.0f, 0.0f});
  Transform* point = GameObject::Create("Waypoint", parent)->GetTransform();
  point->SetLocalPosition({1.0f, 2.0f, 0.0f});
  GameObject* object = GameObject::Create("Game Over Beekeeper");
  object->SetActive(false);
  auto* animator = object->AddComponent<TransformWorldPositionAnimator>();
  animator->SetWaypoints({{point, 0.0f, 0.5f, Ease::OutSine}});
  object->SetActive(true);
  animator->StartAnimation();
  RunFor(0.6);  // one move, and the next pass stands still there
  const Vector3 reached = object->GetTransform()->Position();
  EXPECT_NEAR(1.0f, reached.x, 0.01f) << "the local coordinates, taken as world ones";
  EXPECT_NEAR(2.0f, reached.y, 0.01f);
}

TEST_F(WaypointAnimatorTest, ClearingRepeatLetsThePassFinishThenJumpsToTheFirstWaypoint) {
  Walker walker = MakeWorldWalker(true);
  RunUntil(2.0);
  testing_support::SetFields(*walker.animator, R"({"_repeat": false})");
  // The last move began at 2.5 s and takes 2 s, so 1.9 s of it have passed: 0.95 of the way, at
  // (4, 3.8).
  RunUntil(4.4);
  ExpectAt(Lerp(Points[1], Points[2], 0.95f), walker.position(), "the pass goes on");
  // 0.05 s after the pass ends. The jump to waypoint 0 comes at that point and not when the flag
  // was cleared.
  RunUntil(4.55);
  ExpectAt(Points[0], walker.position(), "then back on waypoint 0");
  EXPECT_FALSE(walker.animator->Animating());
}

TEST_F(WaypointAnimatorTest, ACopyWalksItsOwnWaypointsAndStartsIdle) {
  // A page holding a walker and its path, copied while the walker is under way.
  RectTransform* page = MakeRect("Page", {0.0f, 0.0f}, {400.0f, 400.0f});
  // The waypoint is a child of the page, so copying the page copies it along with the hand that
  // refers to it.
  RectTransform* point = MakeRect("Waypoint", {50.0f, 0.0f}, {10.0f, 10.0f}, page);
  RectTransform* hand = MakeRect("Hand", {0.0f, 0.0f}, {10.0f, 10.0f}, page);
  hand->GetGameObject()->SetActive(false);
  auto* animator = hand->GetGameObject()->AddComponent<UIRectTransformAnchoredPositionAnimator>();
  UIRectTransformAnchoredPositionAnimatorData waypoint;
  waypoint.Position = point;
  animator->SetWaypoints({waypoint});
  hand->GetGameObject()->SetActive(true);
  animator->StartAnimation();
  RunFor(0.5);

  GameObject* copy = GameObject::Instantiate(*page->GetGameObject(), _canvasRect);
  auto* copiedPage = static_cast<RectTransform*>(copy->GetTransform());
  copiedPage->SetAnchoredPosition({0.0f, -100.0f});
  auto* copied =
      copy->GetTransform()->Find("Hand")->GetGameObject()->GetComponent<UIRectTransformAnchoredPositionAnimator>();
  EXPECT_FALSE(copied->Animating()) << "a copy takes the designer's values, not the original's run";
  // Compares with the waypoint found under the copy. A reference still leading to the original
  // page would make the copied hand follow another page's path.
  EXPECT_EQ(copy->GetTransform()->Find("Waypoint"), copied->Waypoints()[0].Position.Get())
      << "its waypoint is the copy's own";
  copied->StartAnimation();
  EXPECT_TRUE(copied->Animating());
  // Both are running by now. State shared between the two would show here, since stopping one
  // would end the other.
  animator->StopAnimation();  // stopping the original leaves the copy walking
  EXPECT_TRUE(copied->Animating());
}

TEST_F(WaypointAnimatorTest, AnEmptyPathNeverStarts) {
  // No waypoints are ever set here.
  auto* animator = Make<UIRectTransformAnchoredPositionAnimator>("Lost Hand");
  animator->StartAnimation();
  EXPECT_FALSE(animator->Animating());
  // In the other tests stopping puts the walker on waypoint 0. Here there is none, so the call has
  // to cope with an empty path.
  animator->StopAnimation();  // nothing was ever started
}

}  // namespace
