/*
 * Checks the facts a device reports about its graphics. The first test turns shading-language
 * version texts into levels, major times ten plus the first minor digit, so "4.60 NVIDIA" gives
 * 46, and expects 0 where the text yields no level. The second opens an offscreen device and
 * compares its names, shader level and memory figure.
 */
#include "platform/render/sdl/SdlGraphicsFacts.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string_view>

#include "platform/render/sdl/SdlRenderDevice.h"

namespace {

TEST(SdlGraphicsFactsTest, ShaderLevelIsTheFirstMajorMinorOfTheShadingLanguage) {
  struct Case {
    std::string_view version;
    int level;
  };
  // A two-digit major is no shader level the overlay can show: it reads as not known.
  const Case cases[] = {
      {"4.50", 45},
      {"4.60 NVIDIA", 46},
      {"1.30", 13},
      {"OpenGL ES GLSL ES 3.20", 32},
      {"3.3 - Build 31.0.101", 33},
      {"", 0},
      {"no version here", 0},
      {"12.5", 0},
      {"4.", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.level, engine::ShaderLevelFromShadingLanguageVersion(c.version)) << "'" << c.version << "'";
}

TEST(SdlGraphicsFactsTest, TheOffscreenPictureNamesSdlsSoftwareRendererAndKnowsNoShaderOrMemory) {
  ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO));
  {
    // The inner block ends the device's life before SDL_QuitSubSystem takes away the video
    // subsystem it was opened on.
    engine::RenderDevice::Settings settings;
    settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
    const auto device = engine::SdlRenderDevice::Open(settings);
    ASSERT_NE(nullptr, device);
    const engine::RenderDevice::GraphicsFacts facts = device->Graphics();
    EXPECT_EQ("Software", facts.apiName);
    EXPECT_EQ("SDL Software renderer", facts.deviceName);
    EXPECT_TRUE(facts.deviceVersion.starts_with("SDL 2.")) << facts.deviceVersion;
    EXPECT_EQ(0, facts.shaderLevel);
    EXPECT_EQ(0, facts.memoryMegabytes);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
