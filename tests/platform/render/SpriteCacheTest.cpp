#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/LogStream.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using engine::GameObject;
using engine::Sprite;
using engine::SpriteCache;
using engine::SpriteRenderer;

class SpriteCacheTest : public render_test::RenderFixture {
 protected:
  SpriteCache& Sprites() { return _renderer->Sprites(); }
};

// The cache keeps textures and sizes, not parsed documents: a picture is read when it
// is first needed, let go once rasterised, and read again for a size not made yet.
TEST_F(SpriteCacheTest, APictureIsReadWhenFirstNeededAndLetGoOnceRasterised) {
  WriteSprite("wide.svg", R"(<rect width="100" height="50" fill="#ff0000"/>)");
  EXPECT_TRUE(Sprites().Exists("wide.svg"));
  EXPECT_EQ(0, Sprites().ParsedCount()) << "looking for the file does not read it";

  EXPECT_EQ(engine::Vector2(100, 100), Sprites().NaturalSize("wide.svg"));
  EXPECT_EQ(0, Sprites().ParsedCount()) << "the root element tells the size: the picture is not parsed for it";
  const std::shared_ptr<engine::Texture> small = Sprites().Get("wide.svg", 40, 20);
  ASSERT_NE(nullptr, small);
  EXPECT_EQ(0, Sprites().ParsedCount()) << "let go once rasterised";
  EXPECT_EQ(small, Sprites().Get("wide.svg", 40, 20)) << "a size made before is shared";

  const std::shared_ptr<engine::Texture> large = Sprites().Get("wide.svg", 80, 40);
  ASSERT_NE(nullptr, large);
  EXPECT_EQ(80, large->Width());
  EXPECT_EQ(0, Sprites().ParsedCount());
  EXPECT_EQ(2, Sprites().TextureCount());

  EXPECT_EQ(0, Sprites().CheckAll());
  EXPECT_EQ(0, Sprites().ParsedCount()) << "the full check keeps nothing parsed";
}

// A root that does not give its size in pixels leaves the size to the full parse, whose
// document is kept for the rasterisation that usually follows.
TEST_F(SpriteCacheTest, ARootWithoutAPixelSizeIsSizedByTheWholePicture) {
  std::ofstream(_root / "sprites" / "boxed.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 30"><rect width="60" height="30"/></svg>)";
  EXPECT_EQ(engine::Vector2(60, 30), Sprites().NaturalSize("boxed.svg"));
  EXPECT_EQ(1, Sprites().ParsedCount()) << "kept for the rasterisation that follows";
  ASSERT_NE(nullptr, Sprites().Get("boxed.svg", 60, 30));
  EXPECT_EQ(0, Sprites().ParsedCount());
}

// The start-up check reads a file through even when laying out has already sized it
// from its root: a long file torn past its root is named then, and draws the magenta box.
TEST_F(SpriteCacheTest, TheStartUpCheckReadsThroughAFileSizedFromItsRoot) {
  std::vector<std::string> errors;
  const int token = engine::LogStream::Subscribe([&](engine::LogType type, std::string_view message, std::string_view) {
    if (type == engine::LogType::Error) errors.emplace_back(message);
  });
  WriteSprite("torn.svg", "<!--" + std::string(20000, 'x') + "--><rect width=");
  const engine::Vector2 laidOut = Sprites().NaturalSize("torn.svg");
  const size_t errorsWhenLaidOut = errors.size();
  const bool usable = Sprites().CheckWellFormed("torn.svg");
  const std::shared_ptr<engine::Texture> drawn = Sprites().Get("torn.svg", 100, 100);
  engine::LogStream::Unsubscribe(token);

  EXPECT_EQ(engine::Vector2(100, 100), laidOut);
  EXPECT_EQ(0u, errorsWhenLaidOut);
  EXPECT_FALSE(usable);
  ASSERT_EQ(1u, errors.size());
  EXPECT_NE(std::string::npos, errors[0].find("assets/sprites/torn.svg"));
  ASSERT_NE(nullptr, drawn);
  EXPECT_EQ(32, drawn->Width()) << "the magenta box";
}

// A file that breaks between two reads (it was fine for one size, is not for the next)
// is named once and draws the magenta box from then on.
TEST_F(SpriteCacheTest, AFileBrokenBeforeItsNextReadIsNamedAndDrawsTheFallback) {
  std::vector<std::string> errors;
  const int token = engine::LogStream::Subscribe([&](engine::LogType type, std::string_view message, std::string_view) {
    if (type == engine::LogType::Error) errors.emplace_back(message);
  });
  ASSERT_NE(nullptr, Sprites().Get("square.svg", 40, 40));
  WriteSprite("square.svg", "<rect width=");
  const std::shared_ptr<engine::Texture> next = Sprites().Get("square.svg", 80, 80);
  const std::shared_ptr<engine::Texture> again = Sprites().Get("square.svg", 40, 40);
  engine::LogStream::Unsubscribe(token);

  ASSERT_EQ(1u, errors.size());
  EXPECT_NE(std::string::npos, errors[0].find("assets/sprites/square.svg"));
  ASSERT_NE(nullptr, next);
  EXPECT_EQ(32, next->Width()) << "the magenta box";
  EXPECT_EQ(next, again);
  EXPECT_FALSE(Sprites().Check("square.svg"));
}

// Textures belong to the device that made them: after a new device, sprites are drawn
// with textures made on it, not with the old device's (which draw nothing).
TEST_F(SpriteCacheTest, SpritesStillDrawAfterTheDeviceChanges) {
  GameObject::Create("Square")->AddComponent<SpriteRenderer>(Sprite("square.svg"));
  SDL_Surface* before = Capture();
  ASSERT_NE(nullptr, before);
  EXPECT_TRUE(Near(engine::Color::White(), PixelAt(before, 225, 400)));
  SDL_FreeSurface(before);

  engine::RenderDevice::Settings settings;
  settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
  _renderer->SetDevice(engine::SdlRenderDevice::Open(settings));
  SDL_Surface* after = Capture();
  ASSERT_NE(nullptr, after);
  EXPECT_TRUE(Near(engine::Color::White(), PixelAt(after, 225, 400)));
  SDL_FreeSurface(after);
}

}  // namespace
