#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "platform/render/sdl/SdlRenderDevice.h"

namespace {

using engine::RenderDevice;
using engine::Vector2;

// The offscreen 450 x 800 picture.
class SdlRenderDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO));
    RenderDevice::Settings settings;
    settings.mode = RenderDevice::Settings::Mode::Offscreen;
    _device = engine::SdlRenderDevice::Open(settings);
    ASSERT_NE(nullptr, _device);
  }
  void TearDown() override {
    _device.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // A texture as large as textures get, in four quarters: red, green (top), blue,
  // white (bottom).
  std::shared_ptr<engine::Texture> QuarteredTexture() {
    constexpr int side = 4096;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(side) * side * 4, 255);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        std::uint8_t* p = &pixels[(static_cast<size_t>(y) * side + x) * 4];
        const bool right = x >= side / 2, bottom = y >= side / 2;
        if (!bottom) p[0] = right ? 0 : 255, p[1] = right ? 255 : 0, p[2] = 0;
        if (bottom && !right) p[0] = 0, p[1] = 0, p[2] = 255;
      }
    return _device->CreateTexture(side, side, pixels.data(), side * 4);
  }

  std::array<std::uint8_t, 3> PixelAt(int x, int y) {
    std::array<std::uint8_t, 3> rgb{};
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(_device->Renderer(), &one, SDL_PIXELFORMAT_RGB24, rgb.data(), 3);
    return rgb;
  }

  std::unique_ptr<engine::SdlRenderDevice> _device;
};

// A camera zoomed far in, a label scaled up or fuzzed coordinates hand the device quads
// far larger than the picture: each costs no more than the picture it covers, reads
// nothing outside its texture, and a corner that is no number draws nothing.
TEST_F(SdlRenderDeviceTest, QuadsFarLargerThanThePictureAreCutToIt) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    std::array<Vector2, 4> corners;
  } cases[] = {
      {"camera size 0.05 (the background)", {{{-23775, -42800}, {24225, -42800}, {24225, 43600}, {-23775, 43600}}}},
      {"camera size 1e-30", {{{-1e30f, -1e30f}, {1e30f, -1e30f}, {1e30f, 1e30f}, {-1e30f, 1e30f}}}},
      {"rotated and huge", {{{225, -9e6f}, {9e6f, 400}, {225, 9e6f}, {-9e6f, 400}}}},
      {"wholly off the picture", {{{-9e6f, -9e6f}, {-8e6f, -9e6f}, {-8e6f, -8e6f}, {-9e6f, -8e6f}}}},
      {"a corner at infinity", {{{0, 0}, {inf, 0}, {100, 100}, {0, 100}}}},
      {"a corner not a number", {{{0, 0}, {nan, 0}, {100, 100}, {0, 100}}}},
  };
  const auto texture = QuarteredTexture();
  ASSERT_NE(nullptr, texture);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const engine::Texture* drawn :
         {static_cast<const engine::Texture*>(texture.get()), static_cast<const engine::Texture*>(nullptr)}) {
      RenderDevice::Quad quad;
      quad.corners = c.corners;
      _device->Clear(engine::Color::Black());
      _device->DrawQuad(drawn, quad);
      _device->FillRect({c.corners[0].x, c.corners[0].y, 1e30f, 1e30f}, {1, 1, 1, 0.5f});
      _device->Present();
    }
  }
}

TEST_F(SdlRenderDeviceTest, AQuadCutToThePictureShowsTheRightPartOfItsTexture) {
  const auto texture = QuarteredTexture();
  RenderDevice::Quad quad;  // the texture's centre on the picture's, 100 times enlarged
  quad.corners = {{{225 - 204800, 400 - 204800},
                   {225 + 204800, 400 - 204800},
                   {225 + 204800, 400 + 204800},
                   {225 - 204800, 400 + 204800}}};
  _device->Clear(engine::Color::Black());
  _device->DrawQuad(texture.get(), quad);
  using Rgb = std::array<std::uint8_t, 3>;
  EXPECT_EQ(PixelAt(10, 10), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(440, 10), (Rgb{0, 255, 0}));
  EXPECT_EQ(PixelAt(10, 790), (Rgb{0, 0, 255}));
  EXPECT_EQ(PixelAt(440, 790), (Rgb{255, 255, 255}));
}

}  // namespace
