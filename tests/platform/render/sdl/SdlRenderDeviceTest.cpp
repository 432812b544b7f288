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

  // 40 x 30 pixels, see-through but for a 14 x 9 patch of colours and partial alpha in
  // the middle (as a sprite with room for its wings is).
  std::shared_ptr<engine::Texture> PatchTexture() {
    constexpr int width = 40, height = 30;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0);
    for (int y = 11; y < 20; ++y)
      for (int x = 13; x < 27; ++x) {
        std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        p[0] = static_cast<std::uint8_t>(x * 9), p[1] = static_cast<std::uint8_t>(y * 12), p[2] = 200;
        p[3] = static_cast<std::uint8_t>(x == 13 || y == 19 ? 90 : 255);
      }
    return _device->CreateTexture(width, height, pixels.data(), width * 4);
  }

  std::vector<std::uint8_t> Picture() {
    std::vector<std::uint8_t> rgb(static_cast<size_t>(_device->PixelWidth()) * _device->PixelHeight() * 3);
    SDL_RenderReadPixels(_device->Renderer(), nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), _device->PixelWidth() * 3);
    return rgb;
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

// The offscreen picture (SDL's software renderer, which rounds each triangle's corners
// to whole pixels and texels) draws a textured quad whole, however much of its texture
// is see-through, so its pictures stay the same as ever; windows draw only the part
// that shows (TextureCoverage).
TEST_F(SdlRenderDeviceTest, TheOffscreenPictureDrawsQuadsWholeAsPlainTrianglesDo) {
  const auto quadOf = [](Vector2 origin, Vector2 u, Vector2 v, engine::Rect uv) {
    RenderDevice::Quad quad;
    quad.corners = {origin, origin + u, origin + u + v, origin + v};
    quad.uv = uv;
    return quad;
  };
  const struct {
    const char* what;
    RenderDevice::Quad quad;
  } cases[] = {
      {"at its size", quadOf({100, 200}, {40, 0}, {0, 30}, {0, 0, 1, 1})},
      {"enlarged between pixels", quadOf({100.3f, 200.6f}, {137, 0}, {0, 103}, {0, 0, 1, 1})},
      {"turned", quadOf({200, 100}, {120, 70}, {-52.5f, 90}, {0, 0, 1, 1})},
      {"mirrored, a part of it", quadOf({100, 200}, {80, 0}, {0, 60}, {0.75f, 0.5f, -0.5f, 0.5f})},
  };
  const auto texture = PatchTexture();
  ASSERT_NE(nullptr, texture);
  const engine::Color tint{1, 0.8f, 0.9f, 0.75f};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RenderDevice::Quad quad = c.quad;
    quad.tint = tint;
    const engine::Rect& uv = quad.uv;
    const std::vector<RenderDevice::Vertex> whole{{quad.corners[0], {uv.x, uv.y}, tint},
                                                  {quad.corners[1], {uv.XMax(), uv.y}, tint},
                                                  {quad.corners[2], {uv.XMax(), uv.YMax()}, tint},
                                                  {quad.corners[3], {uv.x, uv.YMax()}, tint}};
    const std::vector<int> halves{0, 1, 2, 0, 2, 3};
    _device->Clear({0.3f, 0.5f, 0.1f, 1});
    _device->DrawGeometry(texture.get(), whole, halves);
    const std::vector<std::uint8_t> expected = Picture();
    _device->Present();
    const double wholeFill = _device->PixelsFilledLastFrame();

    _device->Clear({0.3f, 0.5f, 0.1f, 1});
    _device->DrawQuad(texture.get(), quad);
    EXPECT_TRUE(Picture() == expected);
    _device->Present();
    EXPECT_DOUBLE_EQ(wholeFill, _device->PixelsFilledLastFrame());
  }
}

// A texture with nothing to show draws nothing, until it is given pixels that show.
TEST_F(SdlRenderDeviceTest, AWhollySeeThroughTextureDrawsNothingUntilItShows) {
  std::vector<std::uint8_t> pixels(8 * 8 * 4, 0);
  const auto texture = _device->CreateTexture(8, 8, pixels.data(), 8 * 4);
  RenderDevice::Quad quad;
  quad.corners = {{{10, 10}, {90, 10}, {90, 90}, {10, 90}}};
  _device->DrawQuad(texture.get(), quad);
  _device->Present();
  EXPECT_EQ(0.0, _device->PixelsFilledLastFrame());

  pixels[(3 * 8 + 4) * 4 + 3] = 255;
  _device->UpdateTexture(*texture, pixels.data(), 8 * 4);
  _device->DrawQuad(texture.get(), quad);
  _device->Present();
  EXPECT_DOUBLE_EQ(80.0 * 80.0, _device->PixelsFilledLastFrame());
}

}  // namespace
