/*
 * Calls the sprite preloader by hand, one call per slice, and checks the share of files each call
 * reports as done. The first test reads three pictures from a scratch folder, the second runs on
 * an engine whose renderer was not requested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/SpritePreload.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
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
    engine::Renderer& renderer = engine.Module<engine::Renderer>();
    // Two files a call over three files: the first call gives 2/3, the second takes the last one
    // and gives 1. The unclosed picture counts as done as well as broken.
    app::SpritePreload preload(2);
    EXPECT_FLOAT_EQ(preload(), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(preload(), 1.0f);
    EXPECT_FLOAT_EQ(preload(), 1.0f) << "a finished load stays finished";
    EXPECT_EQ(preload.BrokenCount(), 1u);
    EXPECT_EQ(renderer.Sprites().ParsedCount(), 0) << "the pictures are parsed when first drawn";
    EXPECT_EQ(renderer.Sprites().NaturalSize("actors/b.svg"), engine::Vector2(10, 10));
  }
  // The root is shared by the whole process, so it is put back for later tests, after the block
  // above has destroyed the engine that used the scratch folder.
  engine::AssetPaths::SetRoot(previousRoot);
  fs::remove_all(root);
}

TEST(SpritePreloadTest, WithoutARendererThereIsNothingToRead) {
  engine::Engine engine;
  app::SpritePreload preload;
  EXPECT_FLOAT_EQ(preload(), 1.0f);
}

}  // namespace
