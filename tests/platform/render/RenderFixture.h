/*
 * Lets rendering tests draw offscreen and read the result pixel by pixel. SetUp builds the engine,
 * sprite folder, device and camera; a test then adds its objects, calls Capture, reads colours
 * with PixelAt and compares them with Near. WriteSprite can add or replace a sprite file in the
 * middle of a test. The surface returned by Capture belongs to the caller, who frees it with
 * SDL_FreeSurface.
 */
#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/services/AssetPaths.h"
#include "support/EngineFixture.h"

namespace render_test {

// An engine with an offscreen 450 x 800 picture, a main camera showing 10 world units
// of height (80 pixels per unit, world (0, 0) at pixel (225, 400)), and an assets folder
// of its own holding a few plain SVG sprites.
class RenderFixture : public testing_support::EngineFixture {
 protected:
  static constexpr engine::Color kSky{0.2f, 0.4f, 0.6f, 1.0f};

  void SetUp() override {
    EngineFixture::SetUp();
    _previousRoot = engine::AssetPaths::Root();
    // The process id and test name keep tests running at the same time out of each other's
    // folders.
    _root = std::filesystem::temp_directory_path() /
            ("hf-render-" + std::to_string(::getpid()) + "-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(_root / "sprites");
    engine::AssetPaths::SetRoot(_root);
    WriteSprite("square.svg", R"(<rect width="100" height="100" fill="#ffffff"/>)");
    WriteSprite("half.svg", R"(<rect width="50" height="100" fill="#00ff00"/>)");

    engine::RenderDevice::Settings settings;
    settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
    _renderer = &Engine().Module<engine::Renderer>();
    _renderer->SetDevice(engine::SdlRenderDevice::Open(settings));
    // A failure here leaves SetUp before the camera is made. GoogleTest then skips the test body
    // but still runs TearDown.
    ASSERT_NE(nullptr, _renderer->Device());

    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->SetBackgroundColor(kSky);
  }

  void TearDown() override {
    // The engine goes first, while its asset folder still exists. The root is put back before the
    // folder is deleted.
    EngineFixture::TearDown();
    engine::AssetPaths::SetRoot(_previousRoot);
    std::error_code ec;
    // With an error code passed in, a failed delete does not throw out of TearDown.
    std::filesystem::remove_all(_root, ec);
  }

  // The body is only the inner markup; it is wrapped in a 100 x 100 picture. The temporary stream
  // closes at the end of the statement, so the file is complete on return, and an existing file of
  // that name is replaced.
  void WriteSprite(const std::string& name, const std::string& body) {
    std::ofstream(_root / "sprites" / name)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)" << body
        << "</svg>";
  }

  // Draws the current frame offscreen, writes it as a PNG and loads it back.
  SDL_Surface* Capture() {
    const std::string path = (_root / "capture.png").string();
    // Checks here are EXPECT, because ASSERT can only be used in functions returning void. Callers
    // test the returned pointer themselves.
    EXPECT_TRUE(_renderer->CaptureNow(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_NE(nullptr, loaded) << IMG_GetError();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    return rgb;
  }

  static engine::Color PixelAt(SDL_Surface* picture, int x, int y) {
    // RGB24 holds three bytes per pixel in the order red, green, blue. Rows are pitch bytes apart,
    // which can be more than width * 3. Here y counts down from the top, and x and y must lie
    // inside the picture.
    const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 3;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
  }

  static ::testing::AssertionResult Near(const engine::Color& expected, const engine::Color& actual) {
    // About 20 steps of 255, enough for rounding and blending differences. Alpha is not compared,
    // as PixelAt reports it as 1.
    const float tolerance = 0.08f;
    if (std::abs(expected.r - actual.r) < tolerance && std::abs(expected.g - actual.g) < tolerance &&
        std::abs(expected.b - actual.b) < tolerance)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ") but the pixel is (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << ")";
  }

  // Owned by the engine, so it must not be used once EngineFixture::TearDown has run.
  engine::Renderer* _renderer = nullptr;
  std::filesystem::path _root;
  std::filesystem::path _previousRoot;
};

}  // namespace render_test
