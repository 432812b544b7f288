/*
 * Draws small scenes offscreen and checks single pixels to prove drawing order, tint, mirroring,
 * fallback pictures and overlays. A world point (x, y) lands at pixel (225 + 80x, 400 - 80y), and
 * the pixel positions in the tests follow from that. Scenes are built first and captured once, so
 * what matters is the order in which objects are made and their sorting order. The last two tests
 * look at the screen values the offscreen device reports and at when frames are drawn at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/LogStream.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderLayer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteRenderer;

class RendererTest : public render_test::RenderFixture {
 protected:
  // The sprite is one unit wide, so a square at (-1, 0) is centred on pixel (145, 400) and reaches
  // 40 pixels each way. Its file is plain white, which makes the tint the colour seen.
  SpriteRenderer* Square(engine::Vector3 at, Color tint, int order) {
    auto* renderer = GameObject::Create("Square")->AddComponent<SpriteRenderer>(Sprite("square.svg"), order);
    renderer->GetTransform()->SetPosition(at);
    renderer->SetColor(tint);
    return renderer;
  }
};

// An overlay that fills one rectangle of the picture.
class FillLayer : public engine::RenderLayer {
 public:
  FillLayer(int order, Color color) : _order(order), _color(color) {}
  int Order() const override { return _order; }
  // Overlay rectangles are in pixels from the top left, not world units: this one covers x 200 to
  // 250 and y 100 to 150.
  void Draw(engine::RenderDevice& device) override { device.FillRect({200, 100, 50, 50}, _color); }

 private:
  int _order;
  Color _color;
};

// Squares are stacked in pairs at the same place, so the pixel in the middle shows which of the
// two was drawn last.
TEST_F(RendererTest, DrawsInSortingOrderThenCreationOrderWithTints) {
  Square({-1, 0, 0}, Color::Red(), 2);
  Square({-1, 0, 0}, Color::Blue(), 1);  // made later, but a lower order: underneath
  Square({1, 0, 0}, Color::Green(), 5);
  Square({1, 0, 0}, {1, 1, 0, 1}, 5);      // same order, made later: on top
  Square({0, -3, 0}, {1, 1, 1, 0.5f}, 0);  // half transparent over the sky

  SDL_Surface* picture = Capture();
  ASSERT_NE(nullptr, picture);
  EXPECT_TRUE(Near(Color::Red(), PixelAt(picture, 145, 400)));
  EXPECT_TRUE(Near({1, 1, 0, 1}, PixelAt(picture, 305, 400)));
  EXPECT_TRUE(Near(kSky, PixelAt(picture, 225, 100)));
  // World y -3 is pixel row 400 + 240 = 640. Half white over the sky (0.2, 0.4, 0.6) gives (0.6,
  // 0.7, 0.8).
  EXPECT_TRUE(Near(Color::Lerp(kSky, Color::White(), 0.5f), PixelAt(picture, 225, 640)));
  // A sprite one world unit wide covers 80 pixels: edges at 105 and 185.
  EXPECT_TRUE(Near(Color::Red(), PixelAt(picture, 108, 400)));
  // Four pixels outside the edge at 105, clear of any smoothing along it.
  EXPECT_TRUE(Near(kSky, PixelAt(picture, 101, 400)));
  SDL_FreeSurface(picture);
}

// The sprite is green on its left half and empty on its right, so sampling 20 pixels to either
// side of the centre tells which way round it was drawn. Negative scale and SetFlipX must have the
// same effect.
TEST_F(RendererTest, NegativeScaleAndFlipMirrorTheSprite) {
  auto* plain = GameObject::Create("Plain")->AddComponent<SpriteRenderer>(Sprite("half.svg"));
  plain->GetTransform()->SetPosition({0, 2, 0});
  auto* mirrored = GameObject::Create("Mirrored")->AddComponent<SpriteRenderer>(Sprite("half.svg"));
  mirrored->GetTransform()->SetPosition({0, -2, 0});
  mirrored->GetTransform()->SetLocalScale({-1, 1, 1});
  auto* flipped = GameObject::Create("Flipped")->AddComponent<SpriteRenderer>(Sprite("half.svg"));
  flipped->GetTransform()->SetPosition({-2, 0, 0});
  flipped->SetFlipX(true);

  SDL_Surface* picture = Capture();
  ASSERT_NE(nullptr, picture);
  EXPECT_TRUE(Near(Color::Green(), PixelAt(picture, 205, 240)));  // green half on the left
  EXPECT_TRUE(Near(kSky, PixelAt(picture, 245, 240)));
  EXPECT_TRUE(Near(kSky, PixelAt(picture, 205, 560)));  // mirrored: on the right
  EXPECT_TRUE(Near(Color::Green(), PixelAt(picture, 245, 560)));
  // The flipped sprite at x -2 is centred on pixel column 225 - 160 = 65.
  EXPECT_TRUE(Near(kSky, PixelAt(picture, 45, 400)));
  EXPECT_TRUE(Near(Color::Green(), PixelAt(picture, 85, 400)));
  SDL_FreeSurface(picture);
}

// A missing file, or a name outside the sprite folder, is named as the scene is built;
// a file that is there but broken is named when it is first drawn (pictures are read
// then); both draw magenta, and the full check finds the broken file.
TEST_F(RendererTest, AMissingSpriteIsNamedInTheLogAndDrawnMagenta) {
  std::vector<std::string> errors;
  const int token = engine::LogStream::Subscribe([&](engine::LogType type, std::string_view message, std::string_view) {
    if (type == engine::LogType::Error) errors.emplace_back(message);
  });
  WriteSprite("broken.svg", "<rect width=");  // cut off mid-file
  GameObject::Create("Missing")->AddComponent<SpriteRenderer>(Sprite("garden/missing.svg"));
  GameObject::Create("Broken")
      ->AddComponent<SpriteRenderer>(Sprite("broken.svg"))
      ->GetTransform()
      ->SetPosition({0, 3, 0});
  GameObject::Create("Outside")->AddComponent<SpriteRenderer>(Sprite("../secret.svg"));
  // Only the missing file and the outside name are reported so far; the broken one exists, and its
  // contents have not been read yet.
  ASSERT_EQ(2u, errors.size());
  EXPECT_NE(std::string::npos, errors[0].find("assets/sprites/garden/missing.svg"));
  EXPECT_NE(std::string::npos, errors[1].find("../secret.svg"));
  SDL_Surface* picture = Capture();
  // Listening ends before the full check below, so the errors counted come only from building and
  // drawing the scene.
  engine::LogStream::Unsubscribe(token);

  ASSERT_EQ(3u, errors.size()) << "each file is named once";
  EXPECT_NE(std::string::npos, errors[2].find("broken.svg"));
  ASSERT_NE(nullptr, picture);
  // The missing and the outside sprite were both left at the default position, so they share this
  // pixel. The broken one stands 3 units higher, at row 400 - 240 = 160.
  EXPECT_TRUE(Near({1, 0, 1, 1}, PixelAt(picture, 235, 400)));  // magenta, off its dark cross
  EXPECT_TRUE(Near({1, 0, 1, 1}, PixelAt(picture, 235, 160)));
  SDL_FreeSurface(picture);

  // The result is 1 and not 3: the other two names have no file in the sprite folder to check.
  EXPECT_EQ(1, _renderer->Sprites().CheckAll()) << "the start-up check finds the broken file";
}

TEST_F(RendererTest, ParticlesTakeTheirPlaceInTheSortingOrder) {
  Square({0, 0, 0}, Color::Red(), 2);
  engine::ParticleSystem::Settings dot;
  // One particle at time 0 with no speed stays in the middle, and it shows without a Step because
  // effects play on awake by default.
  dot.bursts = {{0.0f, 1}};
  dot.startSpeed = 0.0f;
  dot.startSize = 0.5f;
  dot.startColor = dot.startColorAlt = Color::White();
  dot.sortingOrder = 3;
  GameObject::Create("Dot")->AddComponent<engine::ParticleSystem>(dot);
  dot.startColor = dot.startColorAlt = Color::Blue();
  dot.sortingOrder = 1;  // hidden under the square
  GameObject::Create("Hidden Dot")->AddComponent<engine::ParticleSystem>(dot);

  SDL_Surface* picture = Capture();
  ASSERT_NE(nullptr, picture);
  // If the blue dot were drawn last, this pixel would be blue instead of white.
  EXPECT_TRUE(Near(Color::White(), PixelAt(picture, 225, 400)));
  // The dot is 0.5 units or 40 pixels across, so it ends 20 pixels from the centre. 25 pixels up
  // is past it but still on the square, which reaches 40.
  EXPECT_TRUE(Near(Color::Red(), PixelAt(picture, 225, 375)));  // beyond the dot's soft edge
  SDL_FreeSurface(picture);
}

TEST_F(RendererTest, OverlayLayersDrawAfterTheWorldInTheirOrder) {
  // The square covers rows 80 to 160, behind the overlay rectangle. Its high sorting order must
  // not lift it above the overlays, as that order counts only within the world.
  Square({0, 3.5f, 0}, Color::Red(), 100);
  FillLayer top(2, Color::Blue()), bottom(1, Color::Green());
  // Added in the reverse of their order, so drawing them simply as added would leave green on top.
  _renderer->AddLayer(&top);
  _renderer->AddLayer(&bottom);
  SDL_Surface* picture = Capture();
  ASSERT_NE(nullptr, picture);
  EXPECT_TRUE(Near(Color::Blue(), PixelAt(picture, 225, 125)));
  SDL_FreeSurface(picture);
  _renderer->RemoveLayer(&top);
  _renderer->RemoveLayer(&bottom);
}

// The fixture sets nothing but the offscreen mode, so these are the device's default values as
// they arrive in Screen.
TEST_F(RendererTest, TheOffscreenScreenReadsAsAPortraitPhone) {
  EXPECT_EQ(450, engine::Screen::Width());
  EXPECT_EQ(800, engine::Screen::Height());
  EXPECT_FLOAT_EQ(160.0f, engine::Screen::Dpi());
  const engine::Screen::Resolution display = engine::Screen::CurrentResolution();
  EXPECT_EQ(450, display.width);
  EXPECT_EQ(800, display.height);
  EXPECT_EQ(60, display.refreshRate);
}

TEST_F(RendererTest, OffscreenDrawsOnlyForScreenshots) {
  Square({0, 0, 0}, Color::Red(), 0);
  // Frames run here without drawing; only the game side advances.
  Step(5);
  EXPECT_EQ(0, _renderer->FramesDrawn());
  const std::string path = (_root / "frame.png").string();
  // The request only marks the picture as wanted; it is drawn and written during the next Step,
  // unlike CaptureNow, which the fixture uses to get its file at once.
  _renderer->RequestScreenshot(path);
  Step();
  EXPECT_EQ(1, _renderer->FramesDrawn());
  EXPECT_TRUE(std::filesystem::exists(path));
  _renderer->SetDrawEveryFrame(true);
  Step(3);
  // One frame for the screenshot plus the three just stepped.
  EXPECT_EQ(4, _renderer->FramesDrawn());
}

}  // namespace
