/*
 * Checks how an orthographic camera maps between screen pixels, viewport fractions and world
 * units, and how much world it shows on differently shaped screens. Each test starts from the same
 * camera and a 450 by 800 screen; some then change the screen or the camera's limits and read the
 * rectangles again. Screen is shared state outside the fixture, so it is set before the camera is
 * made and reset after each test. The last test covers which camera counts as the main one.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::Screen;
using engine::Vector3;

class CameraTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::Set(450, 800, 160, 60);
    auto* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->GetTransform()->SetPosition({1.0f, 2.0f, -10.0f});
    _camera = object->AddComponent<Camera>();
    // The size is half the height shown: 5 gives 10 units over 800 pixels, so 80 pixels per unit
    // and a width of 450 / 80 = 5.625 units.
    _camera->SetOrthographicSize(5.0f);
  }
  void TearDown() override {
    Screen::Reset();
    EngineFixture::TearDown();
  }

  static void ExpectNear(const Vector3& expected, const Vector3& actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f);
    EXPECT_NEAR(expected.y, actual.y, 1e-3f);
    EXPECT_NEAR(expected.z, actual.z, 1e-3f);
  }

  Camera* _camera = nullptr;
};

TEST_F(CameraTest, ScreenPointsMapToTheWorldPlaneAndBack) {
  // Portrait screen of the camera's own aspect: 80 pixels per world unit.
  ExpectNear({1, 2, 0}, _camera->ScreenToWorldPoint({225, 400, 10}));
  // The z of a screen point is the distance in front of the camera: from z = -10, a distance of 10
  // lands on the plane z = 0. The left edge lies 225 / 80 = 2.8125 units from the centre.
  ExpectNear({1 - 2.8125f, 2 - 5, 0}, _camera->ScreenToWorldPoint({0, 0, 10}));
  ExpectNear({1 + 2.8125f, 2 + 5, 0.3f - 10}, _camera->ScreenToWorldPoint({450, 800, 0.3f}));
  EXPECT_NEAR(80.0f, _camera->PixelsPerUnit(), 1e-4f);

  // The point (-40, 900) lies off the screen: the mapping must extend past the edges without
  // clamping, or the way back would fail.
  for (const Vector3& screen : {Vector3{0, 0, 10}, Vector3{450, 800, 10}, Vector3{12.5f, 777, 3}, Vector3{-40, 900, 10},
                                Vector3{225, 400, 0.3f}}) {
    ExpectNear(screen, _camera->WorldToScreenPoint(_camera->ScreenToWorldPoint(screen)));
  }
  for (const Vector3& world : {Vector3{0, 0, 0}, Vector3{-3.5f, 6.25f, 0}, Vector3{10, -10, 2}})
    ExpectNear(world, _camera->ScreenToWorldPoint(_camera->WorldToScreenPoint(world)));
}

TEST_F(CameraTest, ViewportPointsMapToTheWorldAndBack) {
  // Viewport coordinates run from 0 to 1 from the bottom left, so y = 1 is the top edge, 2 + 5 =
  // 7. Depth stays in world units.
  ExpectNear({1 - 2.8125f, 7, 0.3f - 10}, _camera->ViewportToWorldPoint({0, 1, _camera->NearClipPlane()}));
  ExpectNear({1 + 2.8125f, 2, 0}, _camera->ViewportToWorldPoint({1, 0.5f, 10}));
  for (const Vector3& viewport :
       {Vector3{0, 0, 10}, Vector3{1, 1, 0.3f}, Vector3{0.25f, 0.8f, 4}, Vector3{1.5f, -0.5f, 10}})
    ExpectNear(viewport, _camera->WorldToViewportPoint(_camera->ViewportToWorldPoint(viewport)));
  ExpectNear({0.5f, 0.5f, 10}, _camera->ScreenToViewportPoint({225, 400, 10}));
}

TEST_F(CameraTest, FillsEveryScreenShapeAndKeepsTheGardenPlayable) {
  // The garden is laid out for 5.625 by 10 units; the play area is at most 3:4.
  _camera->SetNarrowestWidth(5.625f);
  _camera->SetWidestAspect(0.75f);
  struct Case {
    const char* shape;
    int width, height;
    engine::Rect shownWorld;  // around the camera at (1, 2)
    engine::Rect playPixels;
    float playWorldWidth;
  };
  // The tall phone would show only 4 units across at a height of 10, so the view grows to 5.625
  // wide and 1000 / 400 * 5.625 = 14.0625 high. The landscape window has 720 / 10 = 72 pixels per
  // unit; its play area is 0.75 * 720 = 540 pixels wide, starts at (1280 - 540) / 2 = 370 and
  // spans 540 / 72 = 7.5 units.
  const Case cases[] = {
      {"the layout's own", 450, 800, {1 - 2.8125f, -3, 5.625f, 10}, {0, 0, 450, 800}, 5.625f},
      {"a tall phone keeps the width, shows more sky and ground",
       400,
       1000,
       {1 - 2.8125f, 2 - 7.03125f, 5.625f, 14.0625f},
       {0, 0, 400, 1000},
       5.625f},
      {"a tablet shows more sideways", 600, 800, {1 - 3.75f, -3, 7.5f, 10}, {0, 0, 600, 800}, 7.5f},
      {"a landscape window plays in its centre, the world to its edges",
       1280,
       720,
       {1 - 8.8889f, -3, 17.7778f, 10},
       {370, 0, 540, 720},
       7.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Screen::Set(c.width, c.height, 160, 60);
    EXPECT_EQ(engine::Rect(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)), _camera->PixelRect())
        << "no bars";
    EXPECT_EQ(c.playPixels, _camera->PlayRect());
    const engine::Rect shown = _camera->WorldRect();
    EXPECT_NEAR(c.shownWorld.x, shown.x, 1e-3f);
    EXPECT_NEAR(c.shownWorld.y, shown.y, 1e-3f);
    EXPECT_NEAR(c.shownWorld.width, shown.width, 1e-3f);
    EXPECT_NEAR(c.shownWorld.height, shown.height, 1e-3f);
    // The screen's corners are the shown world's corners, and the play area maps onto its own.
    ExpectNear({shown.x, shown.y, 0}, _camera->ScreenToWorldPoint({0, 0, 10}));
    ExpectNear({shown.XMax(), shown.YMax(), 0},
               _camera->ScreenToWorldPoint({static_cast<float>(c.width), static_cast<float>(c.height), 10}));
    const engine::Rect play = _camera->PlayWorldRect();
    // In the landscape case pixel 370 is 270 left of the centre, so the play area starts at 1 -
    // 270 / 72 = -2.75.
    ExpectNear({play.x, play.y, 0}, _camera->ScreenToWorldPoint({c.playPixels.x, 0, 10}));
    EXPECT_NEAR(c.playWorldWidth, play.width, 1e-3f);
    // The aspect limit narrows the play area only sideways; its height stays that of the shown
    // world.
    EXPECT_NEAR(shown.height, play.height, 1e-3f);
  }
}

// SetUp sets neither limit, so the height stays 10 units whatever the shape: 900 by 800 shows
// 11.25 across, 100 by 800 only 1.25, and the play area is the whole screen.
TEST_F(CameraTest, WithoutLimitsShowsItsSizeAndTheScreensShape) {
  Screen::Set(900, 800, 160, 60);
  EXPECT_EQ(engine::Rect(0, 0, 900, 800), _camera->PlayRect());
  EXPECT_NEAR(10.0f * 900 / 800, _camera->WorldRect().width, 1e-4f);
  Screen::Set(100, 800, 160, 60);
  EXPECT_NEAR(10.0f, _camera->WorldRect().height, 1e-4f) << "no narrowest width: the sides are cut";
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  // This camera is never given the tag, yet it becomes the main one while the tagged camera is
  // disabled: the tag decides only between usable cameras. Deactivating its object rules it out as
  // well, which leaves null, and enabling the tagged camera again takes effect at the next call.
  auto* other = engine::GameObject::Create("Other Camera")->AddComponent<Camera>();
  EXPECT_EQ(_camera, Camera::Main());
  _camera->SetEnabled(false);
  EXPECT_EQ(other, Camera::Main());
  other->GetGameObject()->SetActive(false);
  EXPECT_EQ(nullptr, Camera::Main());
  _camera->SetEnabled(true);
  EXPECT_EQ(_camera, Camera::Main());
}

}  // namespace
