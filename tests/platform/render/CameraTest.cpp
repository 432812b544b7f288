/*
 * Checks how an orthographic camera converts between screen, viewport and world points, how it
 * fits its picture to a window, and which camera counts as the main one. The tests start from a
 * 450 x 800 screen and a camera at (1, 2, -10) with a half-height of 5 units. Because the camera
 * sits off the origin, a conversion that left out its position would fail. Points are checked one
 * way against worked values, then there and back.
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
    _camera->SetOrthographicSize(5.0f);
  }
  void TearDown() override {
    // The screen size is set through static calls, so it outlives this object unless it is undone
    // here.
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
  // Screen y grows upwards from the bottom left. Half the width is 450 / 80 / 2 = 2.8125 units and
  // half the height is 5. The z given is the distance from the camera, so 10 in front of z -10 is
  // world z 0.
  ExpectNear({1 - 2.8125f, 2 - 5, 0}, _camera->ScreenToWorldPoint({0, 0, 10}));
  ExpectNear({1 + 2.8125f, 2 + 5, 0.3f - 10}, _camera->ScreenToWorldPoint({450, 800, 0.3f}));
  EXPECT_NEAR(80.0f, _camera->PixelsPerUnit(), 1e-4f);

  // Points off the screen, such as (-40, 900), must survive the round trip too, so the conversions
  // may not clamp.
  for (const Vector3& screen : {Vector3{0, 0, 10}, Vector3{450, 800, 10}, Vector3{12.5f, 777, 3}, Vector3{-40, 900, 10},
                                Vector3{225, 400, 0.3f}}) {
    ExpectNear(screen, _camera->WorldToScreenPoint(_camera->ScreenToWorldPoint(screen)));
  }
  for (const Vector3& world : {Vector3{0, 0, 0}, Vector3{-3.5f, 6.25f, 0}, Vector3{10, -10, 2}})
    ExpectNear(world, _camera->ScreenToWorldPoint(_camera->WorldToScreenPoint(world)));
}

TEST_F(CameraTest, ViewportPointsMapToTheWorldAndBack) {
  ExpectNear({1 - 2.8125f, 7, 0.3f - 10}, _camera->ViewportToWorldPoint({0, 1, _camera->NearClipPlane()}));
  ExpectNear({1 + 2.8125f, 2, 0}, _camera->ViewportToWorldPoint({1, 0.5f, 10}));
  for (const Vector3& viewport :
       {Vector3{0, 0, 10}, Vector3{1, 1, 0.3f}, Vector3{0.25f, 0.8f, 4}, Vector3{1.5f, -0.5f, 10}})
    ExpectNear(viewport, _camera->WorldToViewportPoint(_camera->ViewportToWorldPoint(viewport)));
  ExpectNear({0.5f, 0.5f, 10}, _camera->ScreenToViewportPoint({225, 400, 10}));
}

TEST_F(CameraTest, KeepsTheWorldsAspectOnAnyWindowShape) {
  struct Case {
    int width, height;
    engine::Rect expectedPixels;
  };
  // The picture keeps the shape 450 / 800 = 0.5625. At 900 x 800 the height limits it: 800 *
  // 0.5625 = 450 wide, which leaves (900 - 450) / 2 = 225 on each side.
  for (const Case& c : {Case{900, 800, {225, 0, 450, 800}},   // wide: bars left and right
                        Case{450, 1000, {0, 100, 450, 800}},  // tall: bars above and below
                        Case{225, 400, {0, 0, 225, 400}}}) {  // same shape, smaller
    Screen::Set(c.width, c.height, 160, 60);
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(c.expectedPixels, _camera->PixelRect());
    // The world shown stays the same: 5.625 by 10 units around the camera.
    ExpectNear({1 - 2.8125f, -3, 0}, _camera->ScreenToWorldPoint({c.expectedPixels.x, c.expectedPixels.y, 10}));
    const Vector3 inside{c.expectedPixels.x + 17, c.expectedPixels.y + 123, 10};
    ExpectNear(inside, _camera->WorldToScreenPoint(_camera->ScreenToWorldPoint(inside)));
  }
  // An aspect of 0 lifts the fixed shape, so the picture fills the window.
  _camera->SetFixedAspect(0);
  Screen::Set(900, 800, 160, 60);
  EXPECT_EQ(engine::Rect(0, 0, 900, 800), _camera->PixelRect());
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  auto* other = engine::GameObject::Create("Other Camera")->AddComponent<Camera>();
  EXPECT_EQ(_camera, Camera::Main());
  _camera->SetEnabled(false);
  // No tag is set on the other camera here, yet it is picked once the tagged one is disabled: the
  // tag decides between cameras but is not required.
  EXPECT_EQ(other, Camera::Main());
  other->GetGameObject()->SetActive(false);
  EXPECT_EQ(nullptr, Camera::Main());
  _camera->SetEnabled(true);
  EXPECT_EQ(_camera, Camera::Main());
}

}  // namespace
