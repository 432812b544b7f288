/*
 * Checks the two button animations frame by frame: the ripple that spreads from a press, and the
 * pulse of the play button. Ripple tests build a real button and send pointer events through the
 * event system, so hit testing and the interactable flag take part. Pulse tests use the fixture's
 * Make and switch the object off and on to see what survives. Both read scale, place and colour
 * after a counted number of 0.01 s frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "AnimatorFixture.h"
#include "game/animators/UIButtonAndroidNativeAnimation.h"
#include "game/animators/UIButtonSpecialPlayGameAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "support/DesignerFields.h"

using namespace engine;
using namespace game;

namespace {

// "#FFE68099" in a scene file.
const Color Pressed{1.0f, 230 / 255.0f, 128 / 255.0f, 153 / 255.0f};

// MakeRippleButton fills the two pointers, so a ripple test calls it before it reads the circle or
// presses the button.
class ButtonAnimationTest : public animator_test::AnimatorFixture {
 public:
  // A 200 x 100 button in the middle of the screen (its centre at screen pixel (225, 400))
  // with a ripple circle as its child, clipped by the button.
  UIButtonAndroidNativeAnimation* MakeRippleButton() {
    RectTransform* rect = MakePanel("Options Button", {0.0f, 0.0f}, {200.0f, 100.0f});
    GameObject* object = rect->GetGameObject();
    object->AddComponent<RectMask2D>();
    _button = object->AddComponent<Button>();
    RectTransform* circle = MakePanel("Ripple", {0.0f, 0.0f}, {300.0f, 300.0f}, rect);
    _circle = circle->GetGameObject()->GetComponent<Image>();
    _circle->SetSprite(Sprite("ui/ripple_circle.svg"));
    // The circle is larger than the button and lies over it, so it is taken out of hit testing to
    // keep presses for the button beneath.
    _circle->SetRaycastTarget(false);
    // The object is inactive while the animator is added and its fields are set, so the animator
    // first wakes with the circle and colour already in place, as it would from a scene file.
    object->SetActive(false);
    auto* ripple = object->AddComponent<UIButtonAndroidNativeAnimation>();
    testing_support::SetFieldValues(
        *ripple, {{"_circleImage", testing_support::PathOf(_circle)}, {"_pressedColor", "#FFE68099"}});
    object->SetActive(true);
    StepFrame();  // its Start hook
    return ripple;
  }

  Vector3 CircleScale() const { return _circle->GetTransform()->LocalScale(); }
  Vector2 CirclePlace() const { return static_cast<RectTransform*>(_circle->GetTransform())->AnchoredPosition(); }

  Button* _button = nullptr;
  Image* _circle = nullptr;
};

TEST_F(ButtonAnimationTest, TheRippleWaitsHiddenInThePressedColour) {
  MakeRippleButton();
  EXPECT_EQ(Vector3::Zero(), CircleScale());
  EXPECT_EQ(Vector2(0.0f, 0.0f), CirclePlace());
  EXPECT_EQ(Pressed, _circle->GetColor());
}

TEST_F(ButtonAnimationTest, APressNearACornerRipplesFromThereAndHasFadedAfterHalfASecondEvenWhenPaused) {
  MakeRippleButton();
  // From here game time stands still while the fixture's frames go on, so the ripple finishes only
  // if it runs on real time. The fixture's TearDown restores the scale.
  Time::SetTimeScale(0.0f);  // the pause screen's buttons ripple too
  // The button reaches 100 by 50 from its centre, which puts this press 2 pixels inside both
  // edges. Taking the centre away from the screen point leaves (98, 48), the place expected below.
  Down({225.0f + 98.0f, 400.0f + 48.0f});
  Up({225.0f + 98.0f, 400.0f + 48.0f});
  EXPECT_EQ(Vector2(98.0f, 48.0f), CirclePlace()) << "under the finger, in the button's own coordinates";
  StepFrame();
  EXPECT_GT(CircleScale().x, 0.0f);
  EXPECT_LT(CircleScale().x, 0.1f) << "it grows from nothing";
  // The pressed colour has an alpha of 153/255, or 0.6, so a value above 0.9 shows that the ripple
  // sets its own opacity at the start.
  EXPECT_GT(_circle->GetColor().a, 0.9f) << "at full opacity";
  // With the frame above this makes 0.25 s, half of the ripple, and the next run brings it to 0.5
  // s. The wide bounds at the halfway point leave the choice of ease open.
  RunFor(0.24);
  EXPECT_GT(CircleScale().x, 0.3f);
  EXPECT_LT(CircleScale().x, 0.9f);
  RunFor(0.25);
  EXPECT_EQ(Vector3::One(), CircleScale()) << "full size after 0.5 s";
  EXPECT_EQ(0.0f, _circle->GetColor().a) << "and fully transparent";
  EXPECT_EQ(Pressed.WithAlpha(0.0f), _circle->GetColor()) << "in its colour";
}

TEST_F(ButtonAnimationTest, ASecondPressStartsANewRippleOverTheFirst) {
  MakeRippleButton();
  Events().ClickAt({225.0f - 90.0f, 400.0f - 40.0f});
  RunFor(0.3);
  // Makes sure the first ripple is well grown, as otherwise the small scale after the second click
  // would prove nothing.
  ASSERT_GT(CircleScale().x, 0.5f);
  Events().ClickAt({225.0f + 50.0f, 400.0f});
  StepFrame();
  EXPECT_EQ(Vector2(50.0f, 0.0f), CirclePlace());
  EXPECT_LT(CircleScale().x, 0.1f) << "from nothing again, though the first ripple still plays";
  EXPECT_GT(_circle->GetColor().a, 0.9f);
  // One frame plus 0.49 s is 0.5 s from the second click, so the new ripple gets its full length
  // and does not end when the first would have.
  RunFor(0.49);
  EXPECT_EQ(Vector3::One(), CircleScale());
  EXPECT_EQ(0.0f, _circle->GetColor().a);
}

TEST_F(ButtonAnimationTest, AButtonThatIsNotInteractableShowsNoRipple) {
  MakeRippleButton();
  _button->SetInteractable(false);
  Events().ClickAt({225.0f, 400.0f});
  // A ripple would be in mid-growth at 0.2 s, so a scale of zero means that none began.
  RunFor(0.2);
  EXPECT_EQ(Vector3::Zero(), CircleScale());
}

TEST_F(ButtonAnimationTest, ThePlayButtonPulsesOnceAndRestartsFromItsSourceWhenShownAgain) {
  const Vector3 source{0.9f, 0.9f, 1.0f};
  // Counted before the animator exists, so routines that belong to the engine itself do not enter
  // the comparison.
  const size_t routinesBefore = Engine().Routines().Count();
  auto* pulse = Make<UIButtonSpecialPlayGameAnimation>(
      "Play Button",
      [](auto& a) {
        // _animateOnStart is ignored: the enable hook came first.
        testing_support::SetFields(a, R"({"_animateOnEnable": true, "_animateOnStart": true, "_startDelay": 0.3})");
      },
      [&](GameObject& o) { o.GetTransform()->SetLocalScale(source); });
  RunFor(0.1);
  EXPECT_EQ(routinesBefore + 1, Engine().Routines().Count()) << "one pulse";
  const auto scale = [&] { return pulse->GetTransform()->LocalScale(); };
  RunUntil(0.7);
  // The peak falls at 0.7 s: 0.3 s of delay and 0.4 s of growth. The target is absolute; a factor
  // on the source would give 0.9 x 1.04 = 0.936.
  EXPECT_NEAR(1.04f, scale().x, 1e-3f) << "to 1.04 from the source scale";
  EXPECT_EQ(source.z, scale().z);
  RunUntil(0.9);
  // Confirms that the pulse is away from its source when the object goes inactive, so that the
  // return to it further down is a real change.
  ASSERT_NE(source, scale());

  GameObject* object = pulse->GetGameObject();
  object->SetActive(false);  // the main menu goes away mid-pulse...
  RunFor(1.0);
  object->SetActive(true);  // ...and comes back
  // No frame has run since the activation, so the enable hook itself must put the scale back.
  EXPECT_EQ(source, scale()) << "back at the source at once";
  EXPECT_TRUE(pulse->Animating());
  StartClock();
  RunUntil(0.29);
  EXPECT_EQ(source, scale()) << "waiting out its start delay";
  RunUntil(0.7);
  EXPECT_NEAR(1.04f, scale().x, 1e-3f) << "a fresh pulse";
}

TEST_F(ButtonAnimationTest, WithoutTheEnableHookAShownAgainButtonStaysStill) {
  auto* pulse = Make<UIButtonSpecialPlayGameAnimation>(
      "Play Button", [](auto& a) { testing_support::SetFields(a, R"({"_animateOnStart": true})"); });
  RunUntil(0.2);
  GameObject* object = pulse->GetGameObject();
  object->SetActive(false);
  RunFor(1.0);
  object->SetActive(true);
  RunFor(3.0);
  // A scale of exactly one after 3 s means that the pulse neither resumes nor leaves the button at
  // a part-grown size.
  EXPECT_EQ(Vector3::One(), pulse->GetTransform()->LocalScale()) << "its routine ended with the deactivation";
  // Animating tells that the animation was begun and not stopped; it stays true with no routine
  // behind it, so it cannot be used to ask whether the button is moving.
  EXPECT_TRUE(pulse->Animating()) << "until a screen stops it";
}

}  // namespace
