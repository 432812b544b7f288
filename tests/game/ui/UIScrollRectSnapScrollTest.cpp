/*
 * Tests a scroll view that comes to rest on whole pages: its layout, swipes, page calls and the
 * two page buttons. The content's target for a page is the page's own position negated; with the
 * default five pages of 320 the targets are 640, 320, 0, -320 and -640. Swipes and the animated
 * calls pick a page at once and then need stepped frames of running game time to bring the content
 * there, while the NoAnimation calls place it immediately and without a click. Tests that need the
 * content at rest begin with BuildSettled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PagerFixture.h"
#include "platform/core/Time.h"

namespace {

using Pager = game::UIScrollRectSnapScroll;

class UIScrollRectSnapScrollTest : public ui_test::PagerFixture {
 protected:
  // Past the first snap, which brings the start page in from the laid-out position.
  Pager* BuildSettled(const PagerSetup& setup) {
    // With the default pages the content is laid out at x 800 and the first snap carries it to
    // 640. Without the wait, a test would start in the middle of that movement.
    Pager* pager = Build(setup);
    Step(60);
    return pager;
  }
};

// ---- layout --------------------------------------------------------------------------

struct LayoutCase {
  int pages;
  engine::Vector2 viewSize;
  bool horizontal;
  engine::Vector2 contentSize;
  engine::Vector2 contentPosition;
  // The first page stands at half a page minus half the content, each cut to whole units: 160 -
  // 802 = -642 for the 321 wide view, with every further page 321 on. The vertical case starts at
  // the top, 301 - 100 = 201, and goes down.
  std::vector<float> pagePositions;  // along the paging axis
};

class PagerLayoutTest : public UIScrollRectSnapScrollTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PagerLayoutTest, PagesStandSideBySideInWholeUnitsAndEachTargetBringsItsPageToTheCentre) {
  const LayoutCase& c = GetParam();
  PagerSetup setup;
  setup.pages = c.pages;
  setup.viewSize = c.viewSize;
  setup.horizontal = c.horizontal;
  // Exactly one axis is switched on, so no case falls into the fallback for both or neither.
  setup.vertical = !c.horizontal;
  Pager* pager = Build(setup);

  EXPECT_EQ(c.contentSize, _content->SizeDelta());
  EXPECT_EQ(c.contentPosition, _content->AnchoredPosition());  // before the first snap moves it
  EXPECT_EQ(c.horizontal, pager->Horizontal());
  // The longest drag that can count as a quick swipe is the view's length along the paging axis:
  // 320, 321 and 201 in these cases.
  EXPECT_EQ(static_cast<int>(c.horizontal ? c.viewSize.x : c.viewSize.y), pager->FastSwipeThresholdMaxLimit());
  // The loop indexes both lists, so a difference in length has to end the test here.
  ASSERT_EQ(c.pagePositions.size(), pager->PagePositions().size());
  for (int i = 0; i < c.pages; ++i) {
    const float along = c.pagePositions[static_cast<size_t>(i)];
    const engine::Vector2 page = c.horizontal ? engine::Vector2{along, 0} : engine::Vector2{0, along};
    EXPECT_EQ(page, Page(i)->AnchoredPosition()) << "page " << i;
    // A page at -642 is centred when the content stands at +642, hence the change of sign.
    EXPECT_EQ(page * -1.0f, pager->PagePositions()[static_cast<size_t>(i)]) << "page " << i;
  }
  // The start page snaps in and the content comes to rest on it.
  Step(60);
  EXPECT_FALSE(pager->Snapping());
  EXPECT_EQ(pager->PagePositions()[0], _content->AnchoredPosition());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PagerLayoutTest,
    ::testing::Values(
        // Five pages 320 wide: 1600 of content at x 800; page 0 at -640 (target 640), page 4 at 640.
        LayoutCase{5, {320, 200}, true, {1600, 0}, {800, 0}, {-640, -320, 0, 320, 640}},
        // 321 wide: the half page is 160 and half the content (1605) is 802.
        LayoutCase{5, {321, 200}, true, {1605, 0}, {802, 0}, {-642, -321, 0, 321, 642}},
        // Vertical, 3 pages 201 high: from the top down; half of 603 is 301, half a page 100.
        LayoutCase{3, {300, 201}, false, {0, 603}, {0, 301}, {201, 0, -201}}));

TEST_F(UIScrollRectSnapScrollTest, AViewThatScrollsBothWaysOrNeitherSaysSoAndPagesHorizontally) {
  const std::string message =
      "Do not set both horizontal and vertical direction, choose only one. Defaulting to horizontal.";
  // Both flags on and both flags off are the two settings that name no single direction; each must
  // fall back to horizontal paging, five pages of 320 making 1600 wide.
  for (bool both : {true, false}) {
    SCOPED_TRACE(both ? "both" : "neither");
    PagerSetup setup;
    setup.horizontal = both;
    setup.vertical = both;
    Pager* pager = Build(setup);
    EXPECT_TRUE(pager->Horizontal());
    EXPECT_EQ(engine::Vector2(1600, 0), _content->SizeDelta());
    // The next pager's buttons take the same names, as a file would name them.
    for (engine::Component* gone : std::initializer_list<engine::Component*>{pager, _previous, _next})
      engine::GameObject::Destroy(gone->GetGameObject());
    // A frame runs after the Destroy calls so that the old buttons no longer answer to the names
    // the next pager uses.
    Step();
  }
  // One line for each of the two pagers; a message repeated every frame would push the count
  // higher.
  EXPECT_EQ(2, LogCount(message));
}

// ---- drags ---------------------------------------------------------------------------

struct SwipeCase {
  // Used as the suffix of the generated test's name, so it must be unique and made of letters,
  // digits or underscores, as GoogleTest requires.
  const char* name;
  float distance;  // to the left
  double seconds;
  int page;
  // Click sounds expected from the swipe, counted as a difference because the fixture's total
  // keeps growing.
  int clicks;
};

class PagerSwipeTest : public UIScrollRectSnapScrollTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(PagerSwipeTest, AQuickShortSwipeTurnsOnePageWithTheClickAndAnyOtherDragSettlesSilently) {
  const SwipeCase& c = GetParam();
  Pager* pager = BuildSettled({});
  const int clicksBefore = Clicks();
  Swipe(c.distance, c.seconds);
  // Read straight after the release: the page is decided there, before the content has travelled
  // to it.
  EXPECT_EQ(c.page, pager->CurrentPage());
  EXPECT_EQ(c.clicks, Clicks() - clicksBefore);
  Step(60);
  EXPECT_FALSE(pager->Snapping());
  EXPECT_EQ(pager->PagePositions()[static_cast<size_t>(c.page)], _content->AnchoredPosition());
}

// Each case starts on page 0 with the content at 640. The quick 50 is more than 3 units, no longer
// than a page and under twenty seconds, so it turns the page whatever lies nearest. The others go
// to the nearest target: a drag of 330 leaves the content near 310, closest to page 1's 320, while
// the slow 50 leaves it near 590, still closest to 640.
INSTANTIATE_TEST_SUITE_P(Swipes, PagerSwipeTest,
                         ::testing::Values(SwipeCase{"QuickFiftyLeft", 50, 0.2, 1, 1},
                                           // On the first page a swipe back stays there, with the click.
                                           SwipeCase{"QuickFiftyRight", -50, 0.2, 0, 1},
                                           // Not past the minimum of 3 units.
                                           SwipeCase{"TwoUnits", 2, 0.2, 0, 0},
                                           // Longer than a page: the nearest page, which is the next one here.
                                           SwipeCase{"LongerThanAPage", 330, 0.2, 1, 0},
                                           // Twenty seconds is not faster than twenty seconds.
                                           SwipeCase{"TwentySeconds", 50, 20.0, 0, 0}),
                         [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

TEST_F(UIScrollRectSnapScrollTest, ADragStopsASnapUnderWay) {
  Pager* pager = BuildSettled({});
  // Page 3 is 960 units away, far enough that two frames cannot finish the snap; the assertion
  // guards that condition.
  pager->SetPage(3);
  Step(2);
  ASSERT_TRUE(pager->Snapping());
  auto& events = *engine::EventSystem::Current();
  events.InjectPointer(engine::EventSystem::PointerPhase::Down, {225, 400});
  // A move of a single unit is enough to begin the drag and cancel the snap.
  events.InjectPointer(engine::EventSystem::PointerPhase::Move, {224, 400});
  EXPECT_FALSE(pager->Snapping());
  const float held = ContentX();
  Step(10);
  EXPECT_EQ(held, ContentX());  // the finger holds it
  events.InjectPointer(engine::EventSystem::PointerPhase::Up, {224, 400});
  // Letting go starts a fresh snap, so the content is not left between two pages.
  EXPECT_TRUE(pager->Snapping());
}

// ---- page operations -----------------------------------------------------------------

TEST_F(UIScrollRectSnapScrollTest, PageOperationsClampAndClickWhileTheSilentJumpGoesAnywhereAtOnce) {
  Pager* pager = BuildSettled({});
  int clicks = Clicks();

  pager->LastPageNoAnimation();
  EXPECT_EQ(4, pager->CurrentPage());
  // Checked without stepping a frame, since the silent jump must put the content on page 4's
  // target within the call.
  EXPECT_EQ(-640.0f, ContentX());
  EXPECT_TRUE(pager->OnLastPage());
  EXPECT_EQ(clicks, Clicks());

  pager->NextPage();  // on the last page: stays, clicks
  EXPECT_EQ(4, pager->CurrentPage());
  // The increment inside the check keeps a running total: each animated call adds exactly one
  // click, even when the page does not change.
  EXPECT_EQ(++clicks, Clicks());

  // Clamped to page 0, still with a click; the silent jump refuses such a page instead.
  pager->SetPage(-7);
  EXPECT_EQ(0, pager->CurrentPage());
  EXPECT_EQ(++clicks, Clicks());
  Step(60);
  EXPECT_EQ(640.0f, ContentX());
  EXPECT_TRUE(pager->OnFirstPage());

  pager->PreviousPage();
  EXPECT_EQ(0, pager->CurrentPage());
  EXPECT_EQ(++clicks, Clicks());

  pager->SetPageNoAnimation(2);
  // Page 2 is the middle one of five, so its target is 0.
  EXPECT_EQ(0.0f, ContentX());
  EXPECT_FALSE(pager->Snapping());
  EXPECT_EQ(clicks, Clicks());
}

TEST_F(UIScrollRectSnapScrollTest, ASilentJumpToAPageThatIsNotThereIsRefusedWithALogLine) {
  Pager* pager = BuildSettled({});
  // Starting from the middle page shows a refusal apart from clamping, which would have led to
  // page 4 or page 0.
  pager->SetPageNoAnimation(2);
  pager->SetPageNoAnimation(5);
  pager->SetPageNoAnimation(-1);
  EXPECT_EQ(2, pager->CurrentPage());
  EXPECT_EQ(0.0f, ContentX());
  EXPECT_EQ(1, LogCount("has no page 5; it stays on page 2"));
}

TEST_F(UIScrollRectSnapScrollTest, ASnapWaitsWhileGameTimeStandsStillButTheSilentJumpDoesNot) {
  Pager* pager = BuildSettled({});
  engine::Time::SetTimeScale(0.0f);
  // The page changes and a snap begins, but the content stays on 640 for as long as the time scale
  // is 0.
  pager->NextPage();
  Step(30);
  EXPECT_EQ(640.0f, ContentX());
  EXPECT_TRUE(pager->Snapping());

  pager->SetPageNoAnimation(3);
  EXPECT_EQ(-320.0f, ContentX());

  // Requested while time still stands, so this snap runs only after the scale is back at 1; it
  // ends on page 1's 320.
  pager->SetPage(1);
  engine::Time::SetTimeScale(1.0f);
  Step(60);
  EXPECT_EQ(320.0f, ContentX());
}

// ---- the page buttons ----------------------------------------------------------------

class PagerButtonsTest : public UIScrollRectSnapScrollTest,
                         public ::testing::WithParamInterface<game::UIScrollRectSnapScroll::ChildType> {};

TEST_P(PagerButtonsTest, TheButtonTowardsAnEndThatIsReachedStopsAndItsChildFades) {
  const bool text = GetParam() == game::UIScrollRectSnapScroll::ChildType::Text;
  PagerSetup setup;
  setup.childType = GetParam();
  Pager* pager = BuildSettled(setup);
  auto alpha = [&](bool previous) {
    // The cast to the base type gives the two branches of the conditional a common pointer type,
    // as text and image are unrelated classes below it.
    const engine::Graphic* child = text ? static_cast<engine::Graphic*>(previous ? _previousText : _nextText)
                                        : (previous ? _previousImage : _nextImage);
    return child->GetColor().a;
  };
  // Only the chosen kind of child fades.
  const engine::Graphic* other = text ? static_cast<engine::Graphic*>(_previousImage) : _previousText;

  // On page 0 there is nothing before, so the previous button is off and its child is down to 0.6
  // while the next button is untouched.
  EXPECT_FALSE(_previous->Interactable());
  EXPECT_FLOAT_EQ(0.6f, alpha(true));
  EXPECT_TRUE(_next->Interactable());
  EXPECT_FLOAT_EQ(1.0f, alpha(false));
  EXPECT_FLOAT_EQ(1.0f, other->GetColor().a);

  _next->Press();
  // The buttons are brought up to date in a frame, not within the press, so one is stepped before
  // they are read.
  Step();
  EXPECT_EQ(1, pager->CurrentPage());
  EXPECT_TRUE(_previous->Interactable());
  EXPECT_FLOAT_EQ(1.0f, alpha(true));

  pager->LastPageNoAnimation();
  Step();
  EXPECT_FALSE(_next->Interactable());
  EXPECT_FLOAT_EQ(0.6f, alpha(false));
  EXPECT_TRUE(_previous->Interactable());
  _next->Press();  // cannot be used
  EXPECT_EQ(4, pager->CurrentPage());
}

INSTANTIATE_TEST_SUITE_P(ChildTypes, PagerButtonsTest,
                         ::testing::Values(game::UIScrollRectSnapScroll::ChildType::Image,
                                           game::UIScrollRectSnapScroll::ChildType::Text));

TEST_F(UIScrollRectSnapScrollTest, WithoutBothButtonsTheButtonRuleLeavesThemAlone) {
  PagerSetup setup;
  setup.buttons = false;
  BuildSettled(setup);
  _next = MakePageButton("Lonely Next Button", {0, 0}, _nextImage, _nextText);
  // Only the next button is wired. The rule needs both, so one alone must not be changed.
  testing_support::SetFieldValues(*_pager, {{"_nextPageButton", testing_support::PathOf(_next)},
                                            {"_nextPageButtonChildImage", testing_support::PathOf(_nextImage)}});
  // The last page is where a wired pair would switch the next button off and fade its child to
  // 0.6, which is what makes the checks below tell something.
  _pager->LastPageNoAnimation();
  Step();
  EXPECT_TRUE(_next->Interactable());
  EXPECT_FLOAT_EQ(1.0f, _nextImage->GetColor().a);
}

}  // namespace
