#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "UiFixture.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class RectTransformTest : public ui_test::UiFixture {
 protected:
  // A 400 x 300 parent centred on the canvas, pivot in its middle: its local space runs
  // from (-200, -150) to (200, 150), and world = local + (225, 400).
  void SetUp() override {
    UiFixture::SetUp();
    _parent = MakeRect("Parent", {0, 0}, {400, 300});
  }
  RectTransform* _parent = nullptr;
};

// One row of the corner test. The expected corners are relative to the parent's centre, and the
// test adds that centre to get world positions.
struct Layout {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Vector2 worldBottomLeft, worldTopRight;
};

TEST_F(RectTransformTest, AnchorsPivotsAndSizesGiveTheseWorldCorners) {
  const Vector2 centre{225, 400};
  // The anchors pick a point or span in the parent, the size delta is added to that span, and the
  // pivot is placed at the anchored offset. Pinned lower-left: (-200, -150) + (10, 20) = (-190,
  // -130), plus the size gives (-90, -80). With a margin, a width of 400 - 20 = 380 runs from -190
  // to 190. For the top bar, pivot y = 1 hangs 30 units down from 150, to 120.
  const std::array<Layout, 7> layouts{{
      {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25}, {50, 25}},
      {"pinned to the lower-left corner by its own corner",
       {0, 0},
       {0, 0},
       {0, 0},
       {100, 50},
       {10, 20},
       {-190, -130},
       {-90, -80}},
      {"pivot at the top-right, anchored top-right",
       {1, 1},
       {1, 1},
       {1, 1},
       {80, 40},
       {-5, -5},
       {115, 105},
       {195, 145}},
      {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -150}, {200, 150}},
      {"stretched with a 10-unit margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-190, -140}, {190, 140}},
      {"a bar along the top edge", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {-200, 120}, {200, 150}},
      {"parked 1000 units below the centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 100},
       {0, -1000},
       {-50, -1050},
       {50, -950}},
  }};
  for (const Layout& layout : layouts) {
    RectTransform* child = MakeRect(layout.name, {0, 0}, {0, 0}, _parent);
    child->SetAnchors(layout.anchorMin, layout.anchorMax);
    child->SetPivot(layout.pivot);
    child->SetSizeDelta(layout.sizeDelta);
    child->SetAnchoredPosition(layout.anchoredPosition);
    const auto corners = child->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, centre.x + layout.worldBottomLeft.x, 1e-3f) << layout.name;
    EXPECT_NEAR(corners[0].y, centre.y + layout.worldBottomLeft.y, 1e-3f) << layout.name;
    EXPECT_NEAR(corners[2].x, centre.x + layout.worldTopRight.x, 1e-3f) << layout.name;
    EXPECT_NEAR(corners[2].y, centre.y + layout.worldTopRight.y, 1e-3f) << layout.name;
    // Corners run bottom-left, top-left, top-right, bottom-right.
    EXPECT_NEAR(corners[1].x, corners[0].x, 1e-3f) << layout.name;
    EXPECT_NEAR(corners[1].y, corners[2].y, 1e-3f) << layout.name;
  }
}

TEST_F(RectTransformTest, ScaleAndRotationTurnAroundThePivot) {
  RectTransform* child = MakeRect("Box", {0, 0}, {100, 50}, _parent);
  child->SetPivot({0, 0});
  child->SetLocalScale({2, 2, 1});
  auto corners = child->GetWorldCorners();
  // Read after the pivot is set and used again after the rotation, because neither scale nor
  // rotation may move the pivot. With the pivot at (0, 0), it is also the bottom-left corner.
  const Vector3 pivotWorld = child->Position();
  EXPECT_NEAR(corners[0].x, pivotWorld.x, 1e-3f);
  // The 100 x 50 box at scale 2 spans 200 x 100 in world units.
  EXPECT_NEAR(corners[2].x - corners[0].x, 200, 1e-3f);
  EXPECT_NEAR(corners[2].y - corners[0].y, 100, 1e-3f);

  child->SetLocalScale({1, 1, 1});
  child->SetLocalEulerAngles({0, 0, 90});
  corners = child->GetWorldCorners();
  // A quarter turn to the left: the bottom-right corner goes straight up from the pivot.
  EXPECT_NEAR(corners[3].x, pivotWorld.x, 1e-3f);
  EXPECT_NEAR(corners[3].y, pivotWorld.y + 100, 1e-3f);
}

TEST_F(RectTransformTest, AnchoredAndLocalPositionStayTwoViewsOfOnePlace) {
  RectTransform* child = MakeRect("Box", {0, 0}, {100, 50}, _parent);
  child->SetAnchors({1, 1}, {1, 1});
  child->SetAnchoredPosition({-10, -20});
  // The top-right anchor lies at (200, 150) in the parent's space, so the offset (-10, -20) gives
  // a local position of (190, 130).
  EXPECT_NEAR(child->LocalPosition().x, 190, 1e-3f);
  EXPECT_NEAR(child->LocalPosition().y, 130, 1e-3f);

  // A tween moving the local position moves the anchored position with it.
  child->SetLocalPosition({0, 0, 0});
  // Local (0, 0) is the parent's centre, which is (-200, -150) away from the top-right anchor.
  EXPECT_NEAR(child->AnchoredPosition().x, -200, 1e-3f);
  EXPECT_NEAR(child->AnchoredPosition().y, -150, 1e-3f);
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionsWhenTheParentChangesSize) {
  RectTransform* corner = MakeRect("Corner", {0, 0}, {20, 20}, _parent);
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetAnchoredPosition({-10, -10});
  RectTransform* fill = MakeRect("Fill", {0, 0}, {0, 0}, _parent);
  fill->Stretch();
  // A grandchild, so the new size has to pass through the stretched rectangle to reach it.
  RectTransform* inner = MakeRect("Inner", {0, 0}, {10, 10}, fill);
  inner->SetAnchors({0, 0}, {0, 0});
  inner->SetAnchoredPosition({5, 5});

  // The parent now reaches 300 units to each side and 250 up and down from its centre.
  _parent->SetSizeDelta({600, 500});
  EXPECT_EQ(Vector2(-10, -10), corner->AnchoredPosition());
  // The right edge is at 225 + 300; the offset takes 10 away and half the child's width adds 10
  // back, giving 525.
  EXPECT_NEAR(corner->GetWorldCorners()[2].x, 225 + 300 - 10 + 10, 1e-3f);
  EXPECT_NEAR(fill->Size().x, 600, 1e-3f);
  // The offset of 5 and half the width of 10 cancel, so this corner sits exactly on the parent's
  // new lower-left corner.
  EXPECT_NEAR(inner->GetWorldCorners()[0].x, 225 - 300, 1e-3f);
  EXPECT_NEAR(inner->GetWorldCorners()[0].y, 400 - 250, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionUnlessTheWorldPositionStays) {
  // Placed off centre so that the two parents differ in position; otherwise both ways of
  // reparenting would look the same.
  RectTransform* other = MakeRect("Other", {100, 100}, {50, 50});
  RectTransform* child = MakeRect("Box", {7, 8}, {10, 10}, _parent);
  child->SetParent(other, false);
  EXPECT_EQ(Vector2(7, 8), child->AnchoredPosition());

  const Vector3 world = child->Position();
  // Keeping the world position means the anchored position has to change to make up for the
  // different parent.
  child->SetParent(_parent, true);
  EXPECT_NEAR(child->Position().x, world.x, 1e-3f);
  EXPECT_NEAR(child->Position().y, world.y, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectangle) {
  RectTransform* child = MakeRect("Button", {0, 0}, {100, 50}, _parent);
  EXPECT_EQ(Vector2(225, 400), child->ScreenCenter());
  Vector2 local;
  ASSERT_TRUE(child->ScreenPointToLocalPoint({275, 425}, local));
  // The local point is measured from the pivot: (275, 425) - (225, 400) = (50, 25), right on the
  // rectangle's corner.
  EXPECT_EQ(Vector2(50, 25), local);
  EXPECT_TRUE(child->ContainsScreenPoint({270, 420}));
  // 280 is 55 units right of the centre, past the half width of 50.
  EXPECT_FALSE(child->ContainsScreenPoint({280, 400}));
  child->SetLocalScale({0, 0, 1});
  // A scale of zero can't be inverted, so even the centre point has no local counterpart and the
  // call reports failure.
  EXPECT_FALSE(child->ScreenPointToLocalPoint({225, 400}, local));
}

// The canvas of a rectangle and whether a canvas is a root are remembered between
// changes of the hierarchy; each change below must be seen at once.
TEST_F(RectTransformTest, TheCanvasOfARectangleFollowsTheHierarchy) {
  RectTransform* child = MakeRect("Child", {0, 0}, {10, 10}, _parent);
  EXPECT_EQ(_canvas, child->RootCanvas());
  EXPECT_TRUE(_canvas->IsRootCanvas());

  RectTransform* overlay =
      static_cast<RectTransform*>(engine::GameObject::CreateWith<RectTransform>("Overlay Canvas")->GetTransform());
  auto* overlayCanvas = overlay->GetGameObject()->AddComponent<engine::Canvas>();
  child->SetParent(overlay, false);
  EXPECT_EQ(overlayCanvas, child->RootCanvas());
  child->SetParent(_parent, false);
  EXPECT_EQ(_canvas, child->RootCanvas());

  // The first canvas moves under the overlay's: the overlay's is now the root.
  _canvasRect->SetParent(overlay, false);
  EXPECT_EQ(overlayCanvas, child->RootCanvas());
  EXPECT_FALSE(_canvas->IsRootCanvas());
  overlayCanvas->SetEnabled(false);
  EXPECT_TRUE(_canvas->IsRootCanvas());
  overlayCanvas->SetEnabled(true);
  EXPECT_FALSE(_canvas->IsRootCanvas());
  engine::GameObject::Destroy(overlayCanvas);
  Step();
  EXPECT_EQ(_canvas, child->RootCanvas());
  EXPECT_TRUE(_canvas->IsRootCanvas());
}

// ---- canvas scaling ----------------------------------------------------------------

TEST_F(RectTransformTest, TheScalerMatchesWidthAndHeightInLogSpace) {
  auto* scaler = _canvas->GetGameObject()->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  // A match of 0.5 weighs both ratios equally as logarithms, which is the square root of their
  // product. For 540 x 3840 that is sqrt(0.5 * 2) = 1, where a plain average would give 1.25.
  scaler->SetMatchWidthOrHeight(0.5f);
  struct Case {
    Vector2 screen;
    float factor;
  };
  // Half the width and twice the height: the two ratios cancel at a match of 0.5.
  for (const Case& c : {Case{{1080, 1920}, 1.0f}, Case{{540, 960}, 0.5f}, Case{{540, 3840}, 1.0f},
                        Case{{450, 800}, std::sqrt((450.0f / 1080) * (800.0f / 1920))}})
    EXPECT_NEAR(c.factor, scaler->FactorFor(c.screen), 1e-4f) << c.screen.x << "x" << c.screen.y;

  // A match of 0 uses the width ratio alone.
  scaler->SetMatchWidthOrHeight(0.0f);
  EXPECT_NEAR(450.0f / 1080, scaler->FactorFor({450, 800}), 1e-4f);

  // The canvas takes the factor: 450 x 800 pixels are 1080 x 1920 units at a width match.
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(450.0f / 1080, _canvas->ScaleFactor(), 1e-4f);
  EXPECT_NEAR(1080, _canvasRect->Size().x, 0.01f);
  EXPECT_NEAR(1920, _canvasRect->Size().y, 0.01f);
  // A child 1000 units below the centre sits 1000 x factor pixels below the screen centre.
  RectTransform* parked = MakeRect("Parked", {0, -1000}, {10, 10});
  // 1000 units become about 416.7 pixels, so the child lands near y = -16.7, just below the bottom
  // edge of the screen.
  EXPECT_NEAR(400 - 1000 * 450.0f / 1080, parked->Position().y, 0.01f);
}

// ---- layout groups -----------------------------------------------------------------

TEST_F(RectTransformTest, AFittedVerticalGroupStacksAndStretchesItsChildren) {
  // The debug overlay's panel: anchored top-left, padding 2, spacing 1, children
  // stretched, the panel sized to its content.
  RectTransform* panel = MakeRect("Top Left", {0, 0}, {0, 0});
  panel->SetAnchors({0, 1}, {0, 1});
  panel->SetPivot({0, 1});
  auto* group = panel->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
  group->SetPadding(2);
  group->SetSpacing(1);
  auto* fitter = panel->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);

  RectTransform* wide = MakeRect("Wide", {0, 0}, {0, 0}, panel);
  auto* wideText = wide->GetGameObject()->AddComponent<engine::Text>();
  // Without wrapping, the preferred width is that of the whole line and doesn't depend on the
  // width the panel happens to have.
  wideText->SetWordWrapping(false);
  wideText->SetText("FPS: 60 [16.67 MS]");
  RectTransform* narrow = MakeRect("Narrow", {0, 0}, {0, 0}, panel);
  auto* narrowText = narrow->GetGameObject()->AddComponent<engine::Text>();
  narrowText->SetWordWrapping(false);
  narrowText->SetText("Log");

  // Runs the layout. The panel and its children were created with zero size, so their rectangles
  // have no useful values before this.
  engine::Canvas::ForceUpdateCanvases();
  const float wideWidth = wideText->PreferredSize(0);
  const float lineHeight = wideText->PreferredSize(1);
  // The test needs one child to be wider; with equal widths, stretching the narrow one would prove
  // nothing.
  ASSERT_GT(wideWidth, narrowText->PreferredSize(0));
  ASSERT_GT(lineHeight, 0);
  // The panel is as wide as its widest child plus a padding of 2 on both sides.
  EXPECT_NEAR(wideWidth + 4, panel->Size().x, 0.01f);
  // Two lines, one gap of 1 between them, and the padding above and below.
  EXPECT_NEAR(2 * lineHeight + 1 + 4, panel->Size().y, 0.01f);
  // Both children take the full inner width; the second starts one unit below the first.
  EXPECT_NEAR(wideWidth, narrow->Size().x, 0.01f);
  const auto panelCorners = panel->GetWorldCorners();
  EXPECT_NEAR(panelCorners[1].x, 0, 0.01f);  // the panel hangs from the canvas's top-left corner
  EXPECT_NEAR(panelCorners[1].y, 800, 0.01f);
  EXPECT_NEAR(wide->GetWorldCorners()[1].y, 800 - 2, 0.01f);
  // Going down from the canvas top at 800: the padding, the first line, then the gap.
  EXPECT_NEAR(narrow->GetWorldCorners()[1].y, 800 - 2 - lineHeight - 1, 0.01f);
  EXPECT_NEAR(narrow->GetWorldCorners()[0].x, 2, 0.01f);
}

}  // namespace

// A rectangle and a world matrix are remembered between frames; every change above a
// rectangle that was already asked for must show in its next answer, exactly as in a
// twin hierarchy that was never asked before the change.
TEST_F(RectTransformTest, AGrandchildsRectangleAndCornersFollowEveryChangeAboveIt) {
  struct Change {
    const char* name;
    void (*apply)(RectTransform& middle, RectTransform& elsewhere);
    Vector2 leafSize;  // worked out by hand: the leaf fills the middle
  };
  const std::array<Change, 7> changes{{
      {"the middle grows",
       [](RectTransform& m, RectTransform&) {
         m.SetSizeDelta({260, 90});
       },
       {660, 390}},
      {"the middle's anchors spread",
       [](RectTransform& m, RectTransform&) {
         m.SetAnchors({0.1f, 0}, {0.9f, 1});
       },
       {520, 400}},
      {"the middle's pivot moves",
       [](RectTransform& m, RectTransform&) {
         m.SetPivot({0, 1});
       },
       {600, 400}},
      {"the middle moves",
       [](RectTransform& m, RectTransform&) {
         m.SetLocalPosition({-30, 12, 0});
       },
       {600, 400}},
      {"the middle turns",
       [](RectTransform& m, RectTransform&) {
         m.SetLocalEulerAngles({0, 0, 30});
       },
       {600, 400}},
      {"the middle scales",
       [](RectTransform& m, RectTransform&) {
         m.SetLocalScale({2, 0.5f, 1});
       },
       {600, 400}},
      {"the middle moves under another parent",
       [](RectTransform& m, RectTransform& e) { m.SetParent(&e, false); },
       {320, 180}},
  }};
  // The twin hangs from a root of its own, a copy of the canvas's rectangle, so building
  // it changes nothing above the rectangles already asked for.
  const auto twinRoot = [&] {
    auto* root =
        static_cast<RectTransform*>(engine::GameObject::CreateWith<RectTransform>("Twin Root")->GetTransform());
    root->SetSizeDelta(_canvasRect->SizeDelta());
    root->SetLocalPosition(_canvasRect->LocalPosition());
    return root;
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    const auto build = [&](const std::string& tag, RectTransform* root) {
      RectTransform* top = MakeRect(tag + " Top", {0, 0}, {400, 300}, root);
      RectTransform* elsewhere = MakeRect(tag + " Elsewhere", {50, -20}, {120, 80}, root);
      RectTransform* middle = MakeRect(tag + " Middle", {0, 0}, {200, 100}, top);
      middle->SetAnchors({0, 0}, {1, 1});
      RectTransform* leaf = MakeRect(tag + " Leaf", {5, 5}, {0, 0}, middle);
      leaf->Stretch();
      return std::array<RectTransform*, 3>{middle, elsewhere, leaf};
    };
    const auto asked = build("Asked", _canvasRect);
    (void)asked[2]->GetRect(), (void)asked[2]->GetWorldCorners();
    change.apply(*asked[0], *asked[1]);
    const auto fresh = build("Fresh", twinRoot());
    change.apply(*fresh[0], *fresh[1]);

    EXPECT_EQ(change.leafSize, asked[2]->Size());
    const engine::Rect rect = asked[2]->GetRect(), expected = fresh[2]->GetRect();
    EXPECT_EQ(expected.x, rect.x);
    EXPECT_EQ(expected.width, rect.width);
    EXPECT_EQ(expected.height, rect.height);
    const auto corners = asked[2]->GetWorldCorners(), expectedCorners = fresh[2]->GetWorldCorners();
    for (size_t i = 0; i < corners.size(); ++i) EXPECT_EQ(expectedCorners[i], corners[i]) << "corner " << i;
  }
}
