/*
 * Checks how CameraExtension turns the edges of the view into world points and how it looks up the
 * main camera. The fixture's helper builds a tagged camera and fixes the screen shape, so the
 * expected points can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "game/util/CameraExtension.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;
using game::CameraExtension;

class CameraExtensionTest : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    // The screen size set by MakeCamera is global, so it is put back here or the next test would
    // inherit the 400 by 800 shape.
    engine::Screen::Reset();
    EngineFixture::TearDown();
  }
  Camera* MakeCamera(const char* name, Vector3 position) {
    GameObject* object = GameObject::Create(name);
    object->SetTag("MainCamera");
    object->GetTransform()->SetPosition(position);
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(8.0f);
    engine::Screen::Set(400, 800, 160, 60);  // half as wide as tall
    camera->SetNearClipPlane(0.5f);
    return camera;
  }
};

void ExpectPoint(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
  EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
  EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

TEST_F(CameraExtensionTest, EdgePointsLieOnTheVisibleRectangleAtTheNearPlane) {
  // 16 units tall, 8 wide, centred on (1, 2); the near plane is 0.5 in front of z = -10.
  const Camera* camera = MakeCamera("Main Camera", {1, 2, -10});
  const float z = -9.5f;
  // The orthographic size is half the height, so the half extents are 8 up and 8 * 400 / 800 = 4
  // across. That gives x from 1 - 4 = -3 to 1 + 4 = 5 and y from 2 - 8 = -6 to 2 + 8 = 10.
  ExpectPoint(CameraExtension::ViewportTopLeftToWorldPoint(camera), {-3, 10, z}, "top left");
  ExpectPoint(CameraExtension::ViewportTopRightToWorldPoint(camera), {5, 10, z}, "top right");
  ExpectPoint(CameraExtension::ViewportBottomRightToWorldPoint(camera), {5, -6, z}, "bottom right");
  ExpectPoint(CameraExtension::ViewportBottomLeftToWorldPoint(camera), {-3, -6, z}, "bottom left");
  ExpectPoint(CameraExtension::ViewportMiddleTopToWorldPoint(camera), {1, 10, z}, "middle top");
  ExpectPoint(CameraExtension::ViewportMiddleRightToWorldPoint(camera), {5, 2, z}, "middle right");
  ExpectPoint(CameraExtension::ViewportMiddleBottomToWorldPoint(camera), {1, -6, z}, "middle bottom");
  ExpectPoint(CameraExtension::ViewportMiddleLeftToWorldPoint(camera), {-3, 2, z}, "middle left");
  ExpectPoint(CameraExtension::ViewportTopLeftToWorldPoint(nullptr), {0, 0, 0}, "no camera");
}

TEST_F(CameraExtensionTest, MainCameraIsKeptWhileItLivesAndFoundAgainWhenGone) {
  Camera* first = MakeCamera("First Camera", {0, 0, -10});
  EXPECT_EQ(CameraExtension::main(), first);

  // Both cameras carry the same tag, so only the remembered result of the first lookup decides
  // which one is returned here.
  Camera* second = MakeCamera("Second Camera", {0, 0, -10});
  EXPECT_EQ(CameraExtension::main(), first);

  GameObject::Destroy(first->GetGameObject());
  Step();
  EXPECT_EQ(CameraExtension::main(), second);
}

}  // namespace
