#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/SpritePreload.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/services/AssetPaths.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle cx="5" cy="5" r="4"/></svg>)";

TEST(SpritePreloadTest, ReadsTheArtASlicePerFrameAndCountsBrokenFiles) {
  const fs::path root = testing_support::ScratchFolder("hf-preload-assets");
  fs::create_directories(root / "sprites" / "actors");
  std::ofstream(root / "sprites" / "a.svg") << kDot;
  std::ofstream(root / "sprites" / "actors" / "b.svg") << kDot;
  std::ofstream(root / "sprites" / "actors" / "c.svg") << "<svg not closed";
  const fs::path previousRoot = engine::AssetPaths::Root();
  engine::AssetPaths::SetRoot(root);
  {
    engine::Engine engine;
    engine.Module<engine::Renderer>();
    app::SpritePreload preload(2);
    EXPECT_FLOAT_EQ(preload(), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(preload(), 1.0f);
    EXPECT_FLOAT_EQ(preload(), 1.0f) << "a finished load stays finished";
    EXPECT_EQ(preload.BrokenCount(), 1u);
  }
  engine::AssetPaths::SetRoot(previousRoot);
  fs::remove_all(root);
}

TEST(SpritePreloadTest, WithoutARendererThereIsNothingToRead) {
  engine::Engine engine;
  app::SpritePreload preload;
  EXPECT_FLOAT_EQ(preload(), 1.0f);
}

// A headless run draws only for a screenshot: it checks that the art reads cleanly, and
// names what does not, without parsing a picture.
TEST(SpritePreloadTest, AnOffscreenPictureChecksTheArtWithoutParsingIt) {
  const fs::path root = testing_support::ScratchFolder("hf-preload-offscreen");
  fs::create_directories(root / "sprites");
  std::ofstream(root / "sprites" / "a.svg") << kDot;
  std::ofstream(root / "sprites" / "c.svg") << "<svg not closed";
  const fs::path previousRoot = engine::AssetPaths::Root();
  engine::AssetPaths::SetRoot(root);
  {
    engine::Engine engine;
    engine::RenderDevice::Settings settings;
    settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
    engine::Renderer& renderer = engine.Module<engine::Renderer>();
    renderer.SetDevice(engine::SdlRenderDevice::Open(settings));
    app::SpritePreload preload;
    EXPECT_FLOAT_EQ(preload(), 1.0f);
    EXPECT_EQ(preload.BrokenCount(), 1u);
    EXPECT_EQ(renderer.Sprites().ParsedCount(), 0);
    EXPECT_EQ(renderer.Sprites().NaturalSize("a.svg"), engine::Vector2(10, 10));
  }
  engine::AssetPaths::SetRoot(previousRoot);
  fs::remove_all(root);
}

}  // namespace
