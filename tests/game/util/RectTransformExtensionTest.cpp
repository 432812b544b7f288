/*
 * Checks that RectTransformExtension can change a rectangle's pivot without moving it, and that
 * its anchor presets touch nothing but the anchors. The fixture builds a badge inside a panel, and
 * the pivot tests compare the badge's position or world corners before and after the call.
 * MakeRectangles can be called again to start from a fresh pair.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "game/util/RectTransformExtension.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using game::RectTransformExtension;

class RectTransformExtensionTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before any game object is created.
    EngineFixture::SetUp();
    MakeRectangles();
  }

  // A 100 x 50 badge inside a 400 x 300 panel.
  void MakeRectangles() {
    // The downcast is valid because the object is created with a RectTransform as its transform.
    // The same holds for the badge.
    _parent = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Panel")->GetTransform());
    _parent->SetSizeDelta({400, 300});
    _rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Badge", _parent)->GetTransform());
    _rect->SetSizeDelta({100, 50});
    _rect->SetLocalPosition({10, 20, 3});
  }

  static void ExpectSameCorners(const std::array<Vector3, 4>& actual, const std::array<Vector3, 4>& expected,
                                const std::string& what) {
    // Only x and y are compared, with a small tolerance for the rounding that rotation brings in.
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << what << ", corner " << i;
      EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << what << ", corner " << i;
    }
  }

  RectTransform* _parent = nullptr;
  RectTransform* _rect = nullptr;
};

TEST_F(RectTransformExtensionTest, PivotToTheCornerOfAPlainRectangleMovesItsPositionByHalfItsSize) {
  RectTransformExtension::SetPivot(_rect, {0, 0});
  EXPECT_EQ(_rect->Pivot(), Vector2(0, 0));
  // The pivot goes from the centre to the lower left corner, half of 100 by 50 away, so the
  // position follows by -50 and -25 while z stays.
  EXPECT_FLOAT_EQ(_rect->LocalPosition().x, 10 - 50);
  EXPECT_FLOAT_EQ(_rect->LocalPosition().y, 20 - 25);
  EXPECT_FLOAT_EQ(_rect->LocalPosition().z, 3);
}

TEST_F(RectTransformExtensionTest, PivotChangeLeavesTheRectangleWhereItIsOnScreen) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    Vector2 pivot;
  };
  // The position must shift by the pivot change times the size, then scaled and turned like the
  // rectangle. In the first case, (0.5, -0.25) of 100 by 50 is (50, -12.5), and the scale (2, 0.5)
  // makes it (100, -6.25).
  const Case cases[] = {
      {"scaled",
       [this] {
         _rect->SetLocalScale({2, 0.5f, 1});
       },
       {1, 0.25f}},
      {"turned",
       [this] {
         _rect->SetLocalEulerAngles({0, 0, 30});
       },
       {0, 1}},
      {"turned and scaled",
       [this] {
         _rect->SetLocalEulerAngles({0, 0, -120});
         _rect->SetLocalScale({1.5f, 3, 1});
       },
       {0.9f, 0.1f}},
      {"in a turned parent",
       [this] {
         // The local position is measured in the parent's space, so the correction must use the
         // badge's own 10 degrees and leave out the parent's 45.
         _parent->SetLocalEulerAngles({0, 0, 45});
         _rect->SetLocalEulerAngles({0, 0, 10});
       },
       {0, 0}},
      {"stretched with its parent",
       [this] {
         // With the anchors apart, 0.8 of the panel's width and 0.4 of its height count towards
         // the size, so using the size delta alone would give a wrong shift.
         _rect->SetAnchors({0.1f, 0.2f}, {0.9f, 0.6f});
         _rect->SetLocalEulerAngles({0, 0, 15});
       },
       {0.2f, 0.8f}},
  };
  for (const Case& c : cases) {
    // Each case needs new rectangles, or the rotation, scale and anchors of the previous one would
    // carry over.
    MakeRectangles();
    c.arrange();
    const auto before = _rect->GetWorldCorners();
    RectTransformExtension::SetPivot(_rect, c.pivot);
    EXPECT_EQ(_rect->Pivot(), c.pivot) << c.what;
    ExpectSameCorners(_rect->GetWorldCorners(), before, c.what);
  }
}

TEST_F(RectTransformExtensionTest, AnchorPresetsSetOnlyTheAnchors) {
  using Preset = void (*)(RectTransform*);
  struct Case {
    const char* name;
    Preset preset;
    Vector2 min;
    Vector2 max;
  };
  // The first word of a name is the vertical placement and the second the horizontal. Equal
  // minimum and maximum pin the rectangle to a point or line; Stretch spreads that axis from 0 to
  // 1, so TopStretch spans x at y = 1 and StretchLeft spans y at x = 0.
  const Case cases[] = {
      {"TopLeft", RectTransformExtension::SetTopLeftAnchor, {0, 1}, {0, 1}},
      {"TopCenter", RectTransformExtension::SetTopCenterAnchor, {0.5f, 1}, {0.5f, 1}},
      {"TopRight", RectTransformExtension::SetTopRightAnchor, {1, 1}, {1, 1}},
      {"TopStretch", RectTransformExtension::SetTopStretchAnchor, {0, 1}, {1, 1}},
      {"MiddleLeft", RectTransformExtension::SetMiddleLeftAnchor, {0, 0.5f}, {0, 0.5f}},
      {"MiddleCenter", RectTransformExtension::SetMiddleCenterAnchor, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {"MiddleRight", RectTransformExtension::SetMiddleRightAnchor, {1, 0.5f}, {1, 0.5f}},
      {"MiddleStretch", RectTransformExtension::SetMiddleStretchAnchor, {0, 0.5f}, {1, 0.5f}},
      {"BottomLeft", RectTransformExtension::SetBottomLeftAnchor, {0, 0}, {0, 0}},
      {"BottomCenter", RectTransformExtension::SetBottomCenterAnchor, {0.5f, 0}, {0.5f, 0}},
      {"BottomRight", RectTransformExtension::SetBottomRightAnchor, {1, 0}, {1, 0}},
      {"BottomStretch", RectTransformExtension::SetBottomStretchAnchor, {0, 0}, {1, 0}},
      {"StretchLeft", RectTransformExtension::SetStretchLeftAnchor, {0, 0}, {0, 1}},
      {"StretchCenter", RectTransformExtension::SetStretchCenterAnchor, {0.5f, 0}, {0.5f, 1}},
      {"StretchRight", RectTransformExtension::SetStretchRightAnchor, {1, 0}, {1, 1}},
      {"StretchStretch", RectTransformExtension::SetStretchStretchAnchor, {0, 0}, {1, 1}},
  };
  // Off-centre, non-zero values are used so that a preset which reset the pivot or position would
  // be noticed.
  _rect->SetPivot({0.25f, 0.75f});
  _rect->SetAnchoredPosition({7, -8});
  for (const Case& c : cases) {
    // The presets run one after another on the same badge, so each must set both anchors in full
    // and not rely on the earlier ones.
    c.preset(_rect);
    EXPECT_EQ(_rect->AnchorMin(), c.min) << c.name;
    EXPECT_EQ(_rect->AnchorMax(), c.max) << c.name;
    EXPECT_EQ(_rect->Pivot(), Vector2(0.25f, 0.75f)) << c.name;
    EXPECT_EQ(_rect->AnchoredPosition(), Vector2(7, -8)) << c.name;
    EXPECT_EQ(_rect->SizeDelta(), Vector2(100, 50)) << c.name;
  }
  RectTransformExtension::SetTopLeftAnchor(nullptr);  // absorbed
  RectTransformExtension::SetPivot(nullptr, {0, 0});
}

}  // namespace
