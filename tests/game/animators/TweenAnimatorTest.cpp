/*
 * Steps tween animators through simulated frames and checks what they do to the scale, rotation,
 * size, colour or sprite of their object. The life cycle (start, repeat, stop, deactivation) is
 * tested on one scale animator, then a table measures the cycle length of a range of animators,
 * and later tests look at the shape of single cycles and at pausing. Tests set the animators'
 * fields by name, then advance with RunFor, which takes a length, or RunUntil, which takes a point
 * on the clock. Much of the timing rests on a scale cycle of 0.4 s out, 0.4 s back and 1 s of
 * rest. Table tests call TearDown and SetUp between cases, so no object or routine carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AnimatorFixture.h"
#include "game/animators/TransformPunchScaleAnimator.h"
#include "game/animators/TransformScaleAnimator.h"
#include "game/animators/UIButtonSpecialPlayGameAnimation.h"
#include "game/animators/UIImageColorAnimator.h"
#include "game/animators/UIImageSpriteAnimator.h"
#include "game/animators/UIRectTransformDoubleScaleAnimator.h"
#include "game/animators/UIRectTransformFullRotationAnimator.h"
#include "game/animators/UIRectTransformPunchScaleAnimator.h"
#include "game/animators/UIRectTransformRotationAnimator.h"
#include "game/animators/UIRectTransformScaleAnimator.h"
#include "game/animators/UIRectTransformSizeDeltaAnimator.h"
#include "game/animators/UITextAlphaAnimator.h"
#include "game/animators/UITextColorAnimator.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/DesignerFields.h"

using namespace engine;
using namespace game;

namespace {

const Vector3 SourceScale{1.0f, 1.0f, 2.0f};  // a depth of its own, which no pulse may touch
const Color SourceColor{0.2f, 0.4f, 0.6f, 1.0f};

class TweenAnimatorTest : public animator_test::AnimatorFixture {
 public:
  // A fresh scale animator on an element of SourceScale that starts by itself.
  UIRectTransformScaleAnimator* MakeScale(const std::function<void(UIRectTransformScaleAnimator&)>& more = {}) {
    // The automatic start is set before the caller's own settings, so a test can turn it off again
    // through the callback.
    return Make<UIRectTransformScaleAnimator>(
        "Coin Icon",
        [&](UIRectTransformScaleAnimator& a) {
          testing_support::SetFields(a, R"({"_animateOnStart": true})");
          if (more) more(a);
        },
        [](GameObject& o) { o.GetTransform()->SetLocalScale(SourceScale); });
  }

  static Vector3 ScaleOf(const Behaviour* b) { return b->GetTransform()->LocalScale(); }
  static void AddImage(GameObject& o) { o.AddComponent<Image>()->SetColor(SourceColor); }
  static void AddText(GameObject& o) { o.AddComponent<Text>()->SetColor(SourceColor); }
};

// ---- the shared life cycle, told on the UI rectangle scale animator ---------------

TEST_F(TweenAnimatorTest, ScaleGrowsAndShrinksInOutSineStepsThenRestsAndRepeatsEveryCycle) {
  auto* animator = MakeScale();
  // OutSine is sin(t * pi / 2), which at t = 0.5 gives about 0.707.
  const float outSineHalf = std::sin(0.25f * 3.14159265f);  // OutSine at half time

  bool depthTouched = false;
  // MotionStarts lists the times at which the object leaves its rest state, as told by the
  // predicate. The predicate also notes any change of z, so the depth is checked at every sample.
  // Watching until 3.65 s takes in the starts at 0, 1.8 and 3.6 s.
  const std::vector<double> starts = MotionStarts(
      [&] {
        depthTouched = depthTouched || ScaleOf(animator).z != SourceScale.z;
        return ScaleOf(animator) == SourceScale;
      },
      3.65);
  ExpectEvery(starts, 1.8, 3);
  EXPECT_FALSE(depthTouched) << "z of the scale never changes";

  // The shape of one cycle, the third.
  const double cycle = starts[2];
  // Halfway through the growth the scale is 1 + 0.04 * 0.707, about 1.028, where a linear move
  // would show 1.02.
  RunUntil(cycle + 0.2);
  EXPECT_NEAR(1.0f + 0.04f * outSineHalf, ScaleOf(animator).x, 2e-3f);
  RunUntil(cycle + 0.4);
  EXPECT_NEAR(1.04f, ScaleOf(animator).x, 1e-3f);
  EXPECT_NEAR(1.04f, ScaleOf(animator).y, 1e-3f);
  RunUntil(cycle + 0.81);
  EXPECT_EQ(SourceScale, ScaleOf(animator)) << "back at the source, resting";
  // 0.02 s before the next cycle is due, so the whole rest has been at the source.
  RunUntil(cycle + 1.78);
  EXPECT_EQ(SourceScale, ScaleOf(animator));
  EXPECT_TRUE(animator->Animating());
}

TEST_F(TweenAnimatorTest, AOneShotPlaysOneCycleThenRestoresAndStopsAfterItsFullLength) {
  auto* animator = MakeScale([](auto& a) { testing_support::SetFields(a, R"({"_repeat": false})"); });
  RunFor(0.4);
  EXPECT_NEAR(1.04f, ScaleOf(animator).x, 1e-3f);
  // This check and the next stand 0.03 s either side of the cycle's end at 1.8 s.
  RunUntil(1.77);
  EXPECT_TRUE(animator->Animating()) << "the rest after the cycle is part of it";
  RunUntil(1.83);
  EXPECT_FALSE(animator->Animating());
  EXPECT_EQ(SourceScale, ScaleOf(animator));
  RunFor(1.0);
  EXPECT_EQ(SourceScale, ScaleOf(animator)) << "no second cycle";

  // The new run begins here, at about 2.83 s, so its peak comes 0.4 s from now and not at a
  // multiple of 1.8 s.
  animator->StartAnimation();  // a stopped animator starts again
  RunFor(0.4);
  EXPECT_NEAR(1.04f, ScaleOf(animator).x, 1e-3f);
}

TEST_F(TweenAnimatorTest, ClearingRepeatEndsTheLoopAfterTheCurrentCycle) {
  auto* animator = MakeScale();
  RunFor(2.0);  // inside the second cycle
  // The second cycle runs from 1.8 to 3.6 s. The flag is changed in the middle of it and must take
  // effect only at its end, which the checks at 3.57 and 3.65 s enclose.
  testing_support::SetFields(*animator, R"({"_repeat": false})");
  RunUntil(3.57);
  EXPECT_TRUE(animator->Animating());
  RunUntil(3.65);
  EXPECT_FALSE(animator->Animating());
  RunFor(0.3);
  EXPECT_EQ(SourceScale, ScaleOf(animator)) << "no third cycle";
}

TEST_F(TweenAnimatorTest, StartingTwiceRunsOneRoutineAndStoppingBeforeAnyStartDoesNothing) {
  auto* idle = Make<UIRectTransformScaleAnimator>("Idle");
  // Taken as a baseline, so routines that already exist do not disturb the count.
  const size_t routinesBefore = Engine().Routines().Count();
  // A scale unlike the one the element was made with: if stopping wrote back a remembered source,
  // the 3 would be lost.
  idle->GetTransform()->SetLocalScale({3.0f, 3.0f, 3.0f});  // moved by something else
  idle->StopAnimation();
  StepFrame();
  EXPECT_EQ(Vector3(3.0f, 3.0f, 3.0f), ScaleOf(idle)) << "nothing to restore before a start";
  EXPECT_FALSE(idle->Animating());
  EXPECT_FALSE(idle->AnimationSequence().IsActive());

  // Turns off the automatic start that MakeScale sets, so the two calls below are the only starts.
  auto* animator = MakeScale([](auto& a) { testing_support::SetFields(a, R"({"_animateOnStart": false})"); });
  animator->StartAnimation();
  animator->StartAnimation();
  // Two starts may add one routine only. A second one would play its own cycles on the same scale.
  EXPECT_EQ(routinesBefore + 1, Engine().Routines().Count());
  RunFor(0.2);
  animator->StartAnimation();  // mid-cycle: ignored, the cycle goes on
  // Had the call at 0.2 s restarted the cycle, the scale would be halfway up now, at about 1.028,
  // and not at its peak of 1.04.
  RunUntil(0.4);
  EXPECT_NEAR(1.04f, ScaleOf(animator).x, 1e-3f);
  EXPECT_EQ(routinesBefore + 1, Engine().Routines().Count());
}

TEST_F(TweenAnimatorTest, StoppingMidCycleSetsTheSourceBackAtOnce) {
  auto* animator = MakeScale([](auto& a) { testing_support::SetFields(a, R"({"_startDelay": 0.5})"); });
  RunFor(0.45);
  EXPECT_EQ(SourceScale, ScaleOf(animator)) << "still in the start delay";
  // The growth began at 0.5 s, so 0.3 s of its 0.4 s have passed and the scale is about 1.037.
  // Being well off the source makes the restore below visible.
  RunUntil(0.8);
  ASSERT_GT(ScaleOf(animator).x, 1.02f);
  animator->StopAnimation();
  // No frame is stepped between the stop and this check, so StopAnimation itself must write the
  // source back.
  EXPECT_EQ(SourceScale, ScaleOf(animator)) << "before any further frame";
  EXPECT_FALSE(animator->Animating());
  RunFor(2.0);
  EXPECT_EQ(SourceScale, ScaleOf(animator));

  animator->StartAnimation();  // begins again with its start delay
  RunFor(0.45);
  EXPECT_EQ(SourceScale, ScaleOf(animator));
  // 0.75 s after the restart, of which 0.5 s was delay: the growth is 0.25 s old and the scale
  // about 1.033.
  RunFor(0.3);
  EXPECT_GT(ScaleOf(animator).x, 1.02f);
}

TEST_F(TweenAnimatorTest, ADeactivatedAnimatorKeepsAnimatingSetAndIgnoresStartsUntilStopped) {
  auto* animator = MakeScale();
  RunFor(0.3);
  GameObject* object = animator->GetGameObject();
  // Deactivating ends the routine that would begin the next cycle, but neither kills the running
  // tweens nor clears the animating state. That leftover state is why the start below is ignored.
  object->SetActive(false);
  RunFor(0.2);  // the cycle's tweens play out; the routine is gone
  object->SetActive(true);
  EXPECT_TRUE(animator->Animating());
  animator->StartAnimation();  // ignored
  // The growth and shrink end at 0.8 s, so by now the object must be at rest and the watch below
  // begins from a still object.
  RunUntil(1.0);
  ASSERT_EQ(SourceScale, ScaleOf(animator)) << "the cycle that was playing has ended";
  // Three seconds is longer than a 1.8 s cycle, so a routine that had survived would show at least
  // one start here.
  const std::vector<double> starts = MotionStarts([&] { return ScaleOf(animator) == SourceScale; }, Now() + 3.0);
  EXPECT_TRUE(starts.empty()) << "no routine, no new cycle";
  EXPECT_TRUE(animator->Animating());

  // Stopping clears the animating state, and only then is a start accepted again.
  animator->StopAnimation();
  animator->StartAnimation();
  RunFor(0.4);
  EXPECT_NEAR(1.04f, ScaleOf(animator).x, 1e-3f);
}

TEST_F(TweenAnimatorTest, AnInactiveAnimatorRefusesToStartAndStaysIdle) {
  auto* animator = MakeScale([](auto& a) { testing_support::SetFields(a, R"({"_animateOnStart": false})"); });
  animator->GetGameObject()->SetActive(false);
  // Unlike deactivation during a run, a start refused on an inactive object must leave no
  // animating state behind, or the start after reactivation would be ignored.
  animator->StartAnimation();
  EXPECT_FALSE(animator->Animating());
  animator->GetGameObject()->SetActive(true);
  animator->StartAnimation();
  EXPECT_TRUE(animator->Animating());
}

// ---- every member: its cycle repeats at its own length ------------------------------

TEST_F(TweenAnimatorTest, EachMemberRepeatsItsCycleAtItsLength) {
  struct Case {
    const char* name;
    // Seconds from one start of motion to the next, the rest included.
    double period;
    // Makes the member (starting by itself) and says how to tell that it is at rest.
    std::function<std::function<bool()>(TweenAnimatorTest&)> make;
  };
  // Takes the common base class, so the same callback fits each animator type in the table.
  auto start = [](AnimatorLifeCycle& a) { testing_support::SetFields(a, R"({"_animateOnStart": true})"); };
  // The returned predicate keeps a raw pointer to the animator, so it may be used only until the
  // next TearDown.
  auto atSourceScale = [](const Behaviour* b) {
    return [b] { return b->GetTransform()->LocalScale() == Vector3::One(); };
  };
  const std::vector<Case> cases = {
      {"UIRectTransformScaleAnimator", 1.8,
       [&](TweenAnimatorTest& t) { return atSourceScale(t.Make<UIRectTransformScaleAnimator>("A", start)); }},
      {"TransformScaleAnimator", 1.8,
       [&](TweenAnimatorTest& t) { return atSourceScale(t.Make<TransformScaleAnimator>("A", start)); }},
      {"TransformPunchScaleAnimator", 1.45,
       [&](TweenAnimatorTest& t) { return atSourceScale(t.Make<TransformPunchScaleAnimator>("A", start)); }},
      {"UIRectTransformPunchScaleAnimator", 1.45,
       [&](TweenAnimatorTest& t) { return atSourceScale(t.Make<UIRectTransformPunchScaleAnimator>("A", start)); }},
      {"UIRectTransformDoubleScaleAnimator", 1.65,
       [&](TweenAnimatorTest& t) { return atSourceScale(t.Make<UIRectTransformDoubleScaleAnimator>("A", start)); }},
      {"UIButtonSpecialPlayGameAnimation", 1.8,
       [&](TweenAnimatorTest& t) { return atSourceScale(t.Make<UIButtonSpecialPlayGameAnimation>("A", start)); }},
      {"UIRectTransformRotationAnimator", 1.8,
       [&](TweenAnimatorTest& t) {
         auto* a = t.Make<UIRectTransformRotationAnimator>("A", start);
         return std::function<bool()>([a] { return a->GetTransform()->EulerAngles() == Vector3::Zero(); });
       }},
      {"UIRectTransformSizeDeltaAnimator", 1.8,
       [&](TweenAnimatorTest& t) {
         auto* a = t.Make<UIRectTransformSizeDeltaAnimator>("A", start);
         // The cast counts on Make building a UI element, whose transform is a RectTransform. A
         // plain Transform here would be undefined behaviour.
         auto* rect = static_cast<RectTransform*>(a->GetTransform());
         return std::function<bool()>([rect] { return rect->SizeDelta() == Vector2(100.0f, 100.0f); });
       }},
      {"UIImageColorAnimator", 1.8,
       [&](TweenAnimatorTest& t) {
         auto* a = t.Make<UIImageColorAnimator>("A", start, AddImage);
         auto* image = a->GetGameObject()->GetComponent<Image>();
         return std::function<bool()>([image] { return image->GetColor() == SourceColor; });
       }},
      {"UITextColorAnimator", 1.8,
       [&](TweenAnimatorTest& t) {
         auto* a = t.Make<UITextColorAnimator>("A", start, AddText);
         auto* text = a->GetGameObject()->GetComponent<Text>();
         return std::function<bool()>([text] { return text->GetColor() == SourceColor; });
       }},
      {"UITextAlphaAnimator", 1.8,
       [&](TweenAnimatorTest& t) {
         // SourceColor has an alpha of 1, so comparing the whole colour also tells a faded text
         // from one at rest.
         auto* a = t.Make<UITextAlphaAnimator>("A", start, AddText);
         auto* text = a->GetGameObject()->GetComponent<Text>();
         return std::function<bool()>([text] { return text->GetColor() == SourceColor; });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest has already called SetUp before the body and will call TearDown after it. Calling them
    // in this order keeps the pairs balanced and gives each case a new fixture state.
    TearDown();
    SetUp();
    const std::function<bool()> atRest = c.make(*this);
    // 2.6 periods hold exactly three starts, at 0, 1 and 2 periods. For a period of 1.45 s the
    // watch ends at 3.77 s, after the starts at 0, 1.45 and 2.9 s.
    ExpectEvery(MotionStarts(atRest, 2.6 * c.period), c.period, 3);
  }
}

// ---- what each member's cycle does ---------------------------------------------------

TEST_F(TweenAnimatorTest, PunchSwellsByItsAmountBothWaysAndSettlesExactlyOnTheSource) {
  auto* animator = Make<TransformPunchScaleAnimator>(
      "Heart", [](auto& a) { testing_support::SetFields(a, R"({"_animateOnStart": true})"); });
  float highest = 1.0f, lowest = 1.0f;
  // The half frame of margin keeps rounding in the summed frame times from adding one step too
  // many.
  while (Now() < 0.4 - kFrame / 2) {
    StepFrame();
    highest = std::max(highest, ScaleOf(animator).x);
    lowest = std::min(lowest, ScaleOf(animator).x);
  }
  // The scale is seen only once per frame, so the true peak may fall between two samples; the
  // tolerance allows for that.
  EXPECT_NEAR(1.05f, highest, 0.005f) << "out by the punch";
  EXPECT_LT(lowest, 0.99f) << "and back past the start, elastically";
  RunUntil(0.41);
  // Exact equality is meant: an elastic motion that merely came close to 1 would leave the object
  // slightly off after each cycle.
  EXPECT_EQ(Vector3::One(), ScaleOf(animator));
}

TEST_F(TweenAnimatorTest, DoubleScaleBeatsToTheFirstThenTheSecondScaleWithinItsBeat) {
  auto* animator = Make<UIRectTransformDoubleScaleAnimator>(
      "Heart", [](auto& a) { testing_support::SetFields(a, R"({"_animateOnStart": true})"); });
  // The turning points of the scale through the beat: up, down, up, down to the rest.
  std::vector<float> turns;
  // The beat begins by growing, so starting with rising set keeps the first step from counting as
  // a turn.
  float previous = 1.0f;
  bool rising = true;
  while (Now() < 0.8 - kFrame / 2) {
    StepFrame();
    const float now = ScaleOf(animator).x;
    // When the direction flips, the sample before this one was the extreme. An equal value counts
    // as rising, so after the last shrink the first frame that stays at 1 flips the direction and
    // records the fourth turn. Without that, the settling at the source would go unnoticed.
    if (rising != (now >= previous)) {
      turns.push_back(previous);
      rising = !rising;
    }
    previous = now;
  }
  ASSERT_EQ(4u, turns.size());
  // Turns are read from whole frames and can miss the true extreme by a little. The last one is a
  // resting value, so it is compared exactly.
  EXPECT_NEAR(1.04f, turns[0], 0.007f) << "the first scale";
  EXPECT_NEAR(1.0f, turns[1], 0.01f) << "back";
  EXPECT_NEAR(1.08f, turns[2], 0.007f) << "the second scale";
  EXPECT_EQ(1.0f, turns[3]) << "back at the source, where it rests";
  RunUntil(0.81);
  EXPECT_EQ(Vector3::One(), ScaleOf(animator)) << "the beat is over in 0.8 s";
}

TEST_F(TweenAnimatorTest, FullRotationTurnsOnceEveryFourSecondsEitherWayAboutItsAxis) {
  struct Case {
    UIRectTransformFullRotationAnimator::RotateDirectionType direction;
    UIRectTransformFullRotationAnimator::RotateAxisType axis;
    // The Euler angles expected after 1 s, a quarter of the 4 s turn. Forwards counts downwards,
    // to -90.
    Vector3 quarterTurn;
  };
  using Direction = UIRectTransformFullRotationAnimator::RotateDirectionType;
  using Axis = UIRectTransformFullRotationAnimator::RotateAxisType;
  for (const Case& c :
       {Case{Direction::Forwards, Axis::Z, {0, 0, -90}}, Case{Direction::Backwards, Axis::Z, {0, 0, 90}},
        Case{Direction::Forwards, Axis::X, {-90, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(c.direction) << " axis "
                                    << static_cast<int>(c.axis));
    TearDown();
    SetUp();
    auto* animator = Make<UIRectTransformFullRotationAnimator>("Sun", [&](auto& a) {
      testing_support::SetFieldValues(a, {{"_animateOnStart", true},
                                          {"_rotateDirectionType", engine::EnumName(c.direction)},
                                          {"_rotateAxisType", engine::EnumName(c.axis)}});
    });
    // The checks need angles that are not wrapped: a full forward turn has to read -360 at 4 s,
    // not 0.
    const auto angles = [&] { return animator->GetTransform()->EulerAngles(); };
    RunUntil(1.0);
    EXPECT_NEAR(c.quarterTurn.x, angles().x, 0.01f);
    EXPECT_NEAR(c.quarterTurn.z, angles().z, 0.01f);
    RunUntil(2.0);
    // In the X axis case the expected z is 0, so there this line checks that the other axis stays
    // still.
    EXPECT_NEAR(2.0f * c.quarterTurn.z, angles().z, 0.01f) << "Linear";
    RunUntil(4.0);
    EXPECT_NEAR(4.0f * c.quarterTurn.z, angles().z, 0.01f) << "one whole turn";
    RunUntil(5.0);                                   // and at once the next
    EXPECT_NEAR(c.quarterTurn.x, angles().x, 1.5f);  // within a frame or so
    EXPECT_NEAR(c.quarterTurn.z, angles().z, 1.5f);
    EXPECT_EQ(0.0f, angles().y);
  }
}

TEST_F(TweenAnimatorTest, FullRotationReadsItsDirectionOncePerRun) {
  auto* animator = Make<UIRectTransformFullRotationAnimator>(
      "Sun", [](auto& a) { testing_support::SetFields(a, R"({"_animateOnStart": true})"); });
  RunFor(1.0);
  // The change comes during the first turn, and the check at 5 s falls 1 s into the second. A
  // direction read anew for each turn would give +90 there instead of -90.
  testing_support::SetFields(*animator, R"({"_rotateDirectionType": "Backwards"})");
  RunUntil(5.0);
  EXPECT_NEAR(-90.0f, animator->GetTransform()->EulerAngles().z, 1.5f) << "still forwards";
  animator->StopAnimation();
  EXPECT_EQ(0.0f, animator->GetTransform()->EulerAngles().z) << "restored";
  // A new start reads the direction again, so 1 s later the angle is +90.
  animator->StartAnimation();
  RunFor(1.0);
  EXPECT_NEAR(90.0f, animator->GetTransform()->EulerAngles().z, 0.5f);
}

TEST_F(TweenAnimatorTest, SpriteShowsTheSourceThenTheAnimationSpriteThenTheSourceThroughTheRest) {
  // The animation sprite as the art lists it, which is what its designer field reads.
  const Sprite own("ui/icon_coin.svg"), other("ui/icon_honey.svg", 1.0f);
  auto* animator = Make<UIImageSpriteAnimator>(
      "Coin",
      [&](auto& a) {
        testing_support::SetFields(a, R"({"_animateOnStart": true, "_animationSprite": "ui/icon_honey.svg"})");
      },
      [&](GameObject& o) {
        auto* image = o.AddComponent<Image>();
        image->SetSprite(own);
        image->SetColor(SourceColor);
      });
  auto* image = animator->GetGameObject()->GetComponent<Image>();
  // The times at which the picture changes, over two cycles.
  std::vector<double> changes;
  Sprite shown = own;
  // Ends before 4.0 s, when the third cycle, begun at 3.6 s, would change the picture again.
  while (Now() < 3.7 - kFrame / 2) {
    StepFrame();
    EXPECT_EQ(SourceColor, image->GetColor()) << "the colour never changes";
    if (!(image->GetSprite() == shown)) {
      changes.push_back(Now());
      shown = image->GetSprite();
    }
  }
  // The animation sprite goes up 0.4 s into a cycle and comes down at 0.8 s. With a cycle of 1.8
  // s, the second pair is 1.8 + 0.4 and 1.8 + 0.8.
  const std::vector<double> expected = {0.4, 0.8, 2.2, 2.6};
  ASSERT_EQ(expected.size(), changes.size());
  // Each wait ends on a whole frame, so the lateness adds up over several waits; 2.5 frames leave
  // room for that.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], changes[i], 2.5 * kFrame) << "change " << i;

  RunUntil(4.0 + 0.2);  // the animation sprite is up
  ASSERT_EQ(other, image->GetSprite());
  // Unlike the scale animator, which is back at its source within the call, this one needs a
  // further frame to restore its sprite.
  animator->StopAnimation();
  EXPECT_EQ(other, image->GetSprite()) << "the restore takes 0.01 s";
  StepFrame();
  EXPECT_EQ(own, image->GetSprite());
}

TEST_F(TweenAnimatorTest, TextAlphaFadesToHalfAndBackKeepingItsColour) {
  auto* animator = Make<UITextAlphaAnimator>(
      "Tap To Play", [](auto& a) { testing_support::SetFields(a, R"({"_animateOnStart": true})"); }, AddText);
  auto* text = animator->GetGameObject()->GetComponent<Text>();
  RunUntil(0.4);
  EXPECT_NEAR(0.5f, text->GetColor().a, 1e-3f);
  // The expected colour borrows the text's current alpha, so this line tests red, green and blue
  // alone.
  EXPECT_EQ(SourceColor.WithAlpha(text->GetColor().a), text->GetColor());
  RunUntil(0.8);
  EXPECT_EQ(SourceColor, text->GetColor());
}

// ---- the pause ----------------------------------------------------------------------

TEST_F(TweenAnimatorTest, AnimateOnPausePlaysThroughTimeScaleZeroOtherwiseEverythingFreezes) {
  // Each animator is caught 0.2 s into its first cycle when the game pauses for a whole
  // cycle's length.
  struct Case {
    const char* name;
    bool animateOnPause;
    double period;
    std::function<Behaviour*(TweenAnimatorTest&, bool)> make;
  };
  // The argument serves only to carry the animator type, so a null pointer will do and is never
  // dereferenced. The inner lambda makes an animator of that type with the wanted pause setting.
  const auto make = [](auto* type) {
    using A = std::remove_pointer_t<decltype(type)>;
    return [](TweenAnimatorTest& t, bool onPause) -> Behaviour* {
      return t.Make<A>("A", [onPause](A& a) {
        testing_support::SetFieldValues(a, {{"_animateOnStart", true}, {"_animateOnPause", onPause}});
      });
    };
  };
  const std::vector<Case> cases = {
      {"scale, game time", false, 1.8, make(static_cast<UIRectTransformScaleAnimator*>(nullptr))},
      {"scale, real time", true, 1.8, make(static_cast<UIRectTransformScaleAnimator*>(nullptr))},
      {"double scale, game time", false, 1.65, make(static_cast<UIRectTransformDoubleScaleAnimator*>(nullptr))},
      {"double scale, real time", true, 1.65, make(static_cast<UIRectTransformDoubleScaleAnimator*>(nullptr))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Behaviour* animator = c.make(*this, c.animateOnPause);
    RunFor(0.2);
    const Vector3 caught = ScaleOf(animator);
    // Guards the checks below: an object still at rest would pass as frozen without showing
    // anything.
    ASSERT_NE(Vector3::One(), caught);

    Time::SetTimeScale(0.0f);
    // Frames keep coming for a whole cycle's length while game time stands still.
    RunFor(c.period);
    if (c.animateOnPause) {
      // A whole cycle went by: the same point of the next one.
      EXPECT_NEAR(caught.x, ScaleOf(animator).x, 5e-3f);
      // This leaves the time scale at 0, so the next case counts on TearDown and SetUp to bring it
      // back to 1.
      continue;
    }
    EXPECT_EQ(caught, ScaleOf(animator)) << "frozen";
    // Game time resumes 0.2 s into the cycle, so one period later the scale should again be where
    // it was caught.
    Time::SetTimeScale(1.0f);
    // Had the waits run on through the pause, the next cycle would have begun out of step.
    RunFor(c.period);
    EXPECT_NEAR(caught.x, ScaleOf(animator).x, 5e-3f) << "the next cycle, a cycle of game time later";
  }
}

}  // namespace
