#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RenderFixture.h"
#include "platform/core/LogStream.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using engine::GameObject;
using engine::Sprite;
using engine::SpriteRenderer;

// The fixture's camera shows a one-unit square sprite 80 pixels wide at scale 1.
class SpriteRasterSizeTest : public render_test::RenderFixture {
 protected:
  SpriteRenderer* SquareAt(engine::Vector3 at, float scale) {
    auto* renderer = GameObject::Create("Square")->AddComponent<SpriteRenderer>(Sprite("square.svg"));
    renderer->GetTransform()->SetPosition(at);
    renderer->GetTransform()->SetLocalScale({scale, scale, 1});
    return renderer;
  }
  // The side of the one square texture made for the sprites drawn so far.
  double TextureSide() {
    EXPECT_EQ(1, _renderer->Sprites().TextureCount());
    return std::sqrt(static_cast<double>(_renderer->Sprites().TextureBytes()) / 4.0);
  }
};

// Never larger than shown (but for a hair), never much smaller: a quarter octave at most.
TEST_F(SpriteRasterSizeTest, ASpriteIsRasterisedAtTheSizeItIsShown) {
  for (const float scale : {0.5f, 0.7f, 1.0f, 1.2f, 1.9f, 3.0f}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    SpriteRenderer* square = SquareAt({0, 0, 0}, scale);
    SDL_FreeSurface(Capture());
    const double shown = 80.0 * scale;
    const double side = TextureSide();
    EXPECT_LE(side, std::ceil(shown * 1.011));
    EXPECT_GE(side, shown / std::pow(2.0, 0.25) - 1.0);
    GameObject::Destroy(square->GetGameObject());
    Step();  // gone at the end of the frame, and its texture with it
    _renderer->Sprites().Trim();
  }
}

// A camera zoomed right in shows a sprite many screens wide: its picture stays within
// twice the screen's longer side, and the sprites off the picture make no texture at all.
TEST_F(SpriteRasterSizeTest, ACameraZoomedRightInMakesOnlyScreenSizedTexturesOfWhatItSees) {
  engine::Camera::Main()->SetOrthographicSize(0.05f);
  SquareAt({0, 0, 0}, 1.0f);
  for (int i = 1; i <= 10; ++i) SquareAt({static_cast<float>(i), 0, 0}, 1.0f)->SetSprite(Sprite("half.svg"));
  SDL_FreeSurface(Capture());
  EXPECT_LE(TextureSide(), 2.0 * 800.0);
}

// A texture lives while something draws with it, and goes with the scene that did.
TEST_F(SpriteRasterSizeTest, TexturesAreLetGoWhenTheSceneThatUsedThemIsGone) {
  SquareAt({0, 0, 0}, 1.0f);
  SDL_FreeSurface(Capture());
  ASSERT_EQ(1, _renderer->Sprites().TextureCount());
  Engine().Scenes().Register("Next", {nullptr, nullptr});
  Engine().Scenes().LoadScene("Next");
  Step(2);
  SDL_FreeSurface(Capture());
  EXPECT_EQ(0, _renderer->Sprites().TextureCount());
  EXPECT_EQ(0u, _renderer->TextureBytes());
}

TEST_F(SpriteRasterSizeTest, ThePicturesSideIsLimited) {
  std::string warnings;
  const int token = engine::LogStream::Subscribe([&](engine::LogType type, std::string_view message, std::string_view) {
    if (type == engine::LogType::Warning) warnings.append(message).append("\n");
  });
  engine::RenderDevice::Settings settings;
  settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
  settings.width = engine::RenderDevice::kMaxPictureSide * 4;
  settings.height = 100;
  auto device = engine::SdlRenderDevice::Open(settings);
  ASSERT_NE(nullptr, device);
  EXPECT_EQ(engine::RenderDevice::kMaxPictureSide, device->PixelWidth());
  EXPECT_EQ(100, device->PixelHeight());
  engine::LogStream::Unsubscribe(token);
  EXPECT_NE(warnings.find("is larger than the game draws; made 3200 x 100"), std::string::npos) << warnings;
}

}  // namespace
