/*
 * Checks how a screen's content moves, scales and parks as the screen is shown and hidden, by
 * driving the pause screen's animator directly. The fixture builds and launches the screens, then
 * keeps the animator and its content rectangle for the tests to share. A test chooses an
 * animation, starts it, advances frames with Step and compares position and scale with the
 * expected values. Several checks come straight after the call, before any Step, because the start
 * state must be in place at once.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "platform/core/Time.h"

namespace {

using Display = game::UIAnimator::DisplayAnimationType;
using Hide = game::UIAnimator::HideAnimationType;
using engine::Vector2;
using engine::Vector3;

class UIAnimatorTest : public ui_test::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Build();
    Launch();
    _animator = _pause->GetUIAnimator();
    _content = _animator->Content();
  }
  // Both pointers are borrowed from the pause screen, so the fixture releases neither. The content
  // is looked up once, which lets a later test prove that the lookup still finds the same
  // rectangle.
  game::UIAnimator* _animator = nullptr;
  engine::RectTransform* _content = nullptr;
};

TEST_F(UIAnimatorTest, TheDefaultsGrowAScreenIn014SecondsAndShrinkItIn009OnRealTime) {
  EXPECT_FLOAT_EQ(_animator->DisplayDuration(), 0.14f);
  EXPECT_FLOAT_EQ(_animator->HideDuration(), 0.09f);
  // With scaled time standing still, growth can only come from real time.
  engine::Time::SetTimeScale(0.0f);  // a paused game
  _animator->DisplayAnimation();
  EXPECT_EQ(_content->AnchoredPosition(), (Vector2{0.0f, 0.0f}));
  EXPECT_EQ(_content->LocalScale(), Vector3::Zero());
  // Four steps prove that growth has begun; the six after them carry it past 0.14 s. The shorter
  // hide of 0.09 s fits into six steps alone.
  Step(4);
  const float partway = _content->LocalScale().x;
  EXPECT_GT(partway, 0.0f);
  Step(6);
  EXPECT_FLOAT_EQ(_content->LocalScale().x, 1.0f) << "done after 0.14 s, paused or not";

  _animator->HideAnimation();
  Step(6);
  EXPECT_FLOAT_EQ(_content->LocalScale().x, 0.0f);
  // The time scale is set through a static call and not on the fixture's objects, so the test puts
  // it back itself.
  engine::Time::SetTimeScale(1.0f);
}

// Each case pairs a display with the hide towards the same side. RightToCenter starts at (1000,
// 0), reaches the centre, and CenterToRight ends at (1000, 0) again.
TEST_F(UIAnimatorTest, EachSlideStartsAndEnds1000UnitsFromTheCentre) {
  const struct {
    Display display;
    Vector2 from;
    Hide hide;
    Vector2 to;
  } cases[] = {
      {Display::TopToCenter, {0, 1000}, Hide::CenterToTop, {0, 1000}},
      {Display::RightToCenter, {1000, 0}, Hide::CenterToRight, {1000, 0}},
      {Display::BottomToCenter, {0, -1000}, Hide::CenterToBottom, {0, -1000}},
      {Display::LeftToCenter, {-1000, 0}, Hide::CenterToLeft, {-1000, 0}},
  };
  for (const auto& c : cases) {
    // Hidden by shrinking first: a slide brings the screen back at full size.
    _animator->SetHideAnimation(Hide::ScaleNormalToSmallAtCenter);
    _animator->HideAnimation();
    Step(10);
    _animator->SetDisplayAnimation(c.display);
    _animator->DisplayAnimation();
    // The start is compared exactly because the call sets it directly; the ends reached by moving
    // get a tolerance of 0.001.
    EXPECT_EQ(_content->AnchoredPosition(), c.from);
    EXPECT_EQ(_content->LocalScale(), Vector3::One());
    Step(10);
    EXPECT_NEAR(_content->AnchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(_content->AnchoredPosition().y, 0.0f, 1e-3f);
    _animator->SetHideAnimation(c.hide);
    _animator->HideAnimation();
    Step(10);
    EXPECT_NEAR(_content->AnchoredPosition().x, c.to.x, 1e-3f);
    EXPECT_NEAR(_content->AnchoredPosition().y, c.to.y, 1e-3f);
  }
}

TEST_F(UIAnimatorTest, ScaleBigGrowsThenVanishesAndAQuickRedisplayStaysShown) {
  _animator->SetDisplayAnimation(Display::ScaleBigToNormalAtCenter);
  _animator->DisplayAnimation();
  // Only x and y are doubled; z stays at 1.
  EXPECT_EQ(_content->LocalScale(), (Vector3{2.0f, 2.0f, 1.0f}));
  Step(10);
  EXPECT_FLOAT_EQ(_content->LocalScale().x, 1.0f);

  _animator->SetHideAnimation(Hide::ScaleNormalToBigAtCenter);
  _animator->HideAnimation();
  Step(3);
  EXPECT_GT(_content->LocalScale().x, 1.0f);
  Step(10);
  EXPECT_EQ(_content->LocalScale(), Vector3::Zero()) << "the grown content vanishes when the growth ends";

  // Hidden and shown again before the hide is over: the screen must not vanish later.
  _animator->HideAnimation();
  // Two steps leave the hide unfinished. The twenty after the redisplay outlast both animations,
  // so a vanish left over from the hide would show as a scale of 0.
  Step(2);
  _animator->DisplayAnimation();
  Step(20);
  EXPECT_FLOAT_EQ(_content->LocalScale().x, 1.0f);
}

// The background is moved under the screen that uses it, as its first child. Hiding it leaves it
// there, parked at y -1000 with its button switched off, so content lookup has to pass over it.
TEST_F(UIAnimatorTest, TheBackgroundComesBehindTheScreenAndGoesAwayUnderIt) {
  engine::RectTransform* background = Background();
  auto* button = background->GetGameObject()->GetComponent<engine::Button>();
  _animator->DisplayBackgroundAnimation();
  EXPECT_EQ(background->Parent(), _pause->GetTransform());
  EXPECT_EQ(background->GetSiblingIndex(), 0);
  EXPECT_EQ(background->AnchoredPosition(), (Vector2{0.0f, 0.0f}));
  EXPECT_TRUE(button->Interactable());
  EXPECT_EQ(_animator->Content(), _content) << "the content is still the screen's own, not the background";

  _animator->HideBackgroundAnimation();
  EXPECT_EQ(background->Parent(), _pause->GetTransform());
  EXPECT_EQ(background->AnchoredPosition(), (Vector2{0.0f, -1000.0f}));
  EXPECT_FALSE(button->Interactable());

  // Parking the screen while the background stands first among its children parks the
  // content, not the background.
  _animator->DisplayBackgroundAnimation();
  _animator->HideUI();
  EXPECT_EQ(_content->AnchoredPosition(), (Vector2{0.0f, -1000.0f}));
  EXPECT_EQ(background->AnchoredPosition(), (Vector2{0.0f, 0.0f}));
}

TEST_F(UIAnimatorTest, ParkingKeepsAShrunkScreenShrunkUntilItsNextDisplay) {
  _animator->HideAnimation();
  Step(10);
  _animator->HideUI();
  // Parking changes the position but must not bring back the full scale; the next display does
  // that.
  EXPECT_EQ(_content->LocalScale(), Vector3::Zero());
  _animator->DisplayAnimation();
  Step(10);
  EXPECT_FLOAT_EQ(_content->LocalScale().x, 1.0f);
  // Called on the HUD's animator, this also parks the other screens, and the checks follow without
  // a Step because it takes effect at once.
  _hud->GetUIAnimator()->DisplayUIAndHideOthers();
  EXPECT_TRUE(Shown(_hud));
  EXPECT_FALSE(Shown(_mainMenu));
  EXPECT_EQ(_content->AnchoredPosition(), (Vector2{0.0f, -1000.0f}));
}

}  // namespace
