/*
 * Draws the game scene with the debug overlay on an offscreen SDL device and judges the layout
 * from the pixels of the saved picture, not from the objects' rectangles. Show comes first: it
 * builds the scene, attaches the device and fills the log. Capture then writes the PNG, loads it
 * again and leaves its size and the two text regions in the fixture's fields, which the tests
 * compare. They compare positions with each other and with fractions of the screen, so no exact
 * pixel position is fixed.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DesignerFiles.h"
#include "app/GameScene.h"
#include "game/debug/DebugScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/scene/SceneFiles.h"
#include "support/EngineFixture.h"

namespace {

// The overlay over the garden's main menu in two layouts, drawn offscreen. The pictures
// are kept in the folder HF_DEBUG_SCREENSHOT_DIR names (for looking at them), else in a
// temporary folder.
class DebugOverlayScreenshotTest : public testing_support::EngineFixture {
 protected:
  void Show(const std::string& anchor) {
    // Seeded before the scene is built, so that whatever draws on Random starts alike in each run.
    engine::Random::InitState(5);
    const std::string overlay = R"({"children": [{"prefab": "Debug Overlay", "overrides": {"": {
        "DebugFPS": {"_anchor": ")" +
                                anchor +
                                R"(", "_platform": true, "_screenData": true},
        "DebugScreen": {"_anchor": ")" +
                                anchor + R"("}}}}]})";
    // The text is captured by copy because the scene registry keeps the function after Show has
    // returned. The overlay is built after the garden, into the same scene.
    Engine().Scenes().Register("Game", {nullptr, [overlay](engine::Scene& scene) {
                                          app::BuildGameScene(scene);
                                          app::DesignerFiles().BuildScene(nlohmann::ordered_json::parse(overlay),
                                                                          "scenes/Overlay.json");
                                        }});
    engine::RenderDevice::Settings settings;
    settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
    auto device = engine::SdlRenderDevice::Open(settings);
    ASSERT_NE(device, nullptr);
    // The size is read before the next line moves the device into the renderer; after that,
    // `device` must no longer be used.
    Engine().Module<engine::InputModule>().SetScreenSize(device->PixelWidth(), device->PixelHeight());
    Engine().Module<engine::Renderer>().SetDevice(std::move(device));
    Engine().Scenes().LoadScene("Game");
    Step(90);  // the menu is in, the panel has refreshed
    auto* screen = engine::GameObject::Find("Debug Overlay")->GetComponent<game::DebugScreen>();
    screen->Log("Scene \"Game\" loaded");
    screen->LogWarning("Banner ad not ready");
    screen->LogError("House ad feed: no answer");
    // The log panel keeps four entries by default, so these four just fit and the exception line
    // that Capture looks for stays in view.
    screen->LogException("NullReference: Hive.Break ()");
    // The new entries need frames of their own to reach the picture.
    Step(2);
  }

  // Where the pixels of one text colour lie in a picture, rows counted from the top.
  struct Region {
    int pixels = 0;
    int top = 0;
    int bottom = 0;
    double meanX = 0;
  };

  // Writes the picture and finds in it the performance text (the frame rate's good
  // green, #5BF96F) and the log's exception line (its magenta, #E35BF9), colours nothing
  // else on these screens has.
  void Capture(const std::string& name) {
    const char* keep = std::getenv("HF_DEBUG_SCREENSHOT_DIR");
    const std::filesystem::path folder = keep ? keep : ::testing::TempDir();
    const std::filesystem::path path = folder / (name + ".png");
    ASSERT_TRUE(Engine().Module<engine::Renderer>().CaptureNow(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Find steps through three bytes per pixel in the order red, green, blue, so the picture is
    // brought to that format whatever layout the PNG was loaded in.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    _width = picture->w;
    _height = picture->h;
    _performance = Find(picture, 0x5B, 0xF9, 0x6F);
    _exception = Find(picture, 0xE3, 0x5B, 0xF9);
    // Freed before the checks below, because a failing ASSERT leaves the function at once.
    SDL_FreeSurface(picture);
    // These minimums also guard the tests: a region without pixels has no meaningful rows to
    // compare.
    ASSERT_GT(_performance.pixels, 50) << "the performance text is drawn";
    ASSERT_GT(_exception.pixels, 20) << "the log's exception line is drawn";
  }

  static Region Find(SDL_Surface* picture, int r, int g, int b) {
    // Starts with top below the picture and bottom above it, so the first match sets both. Without
    // a match they stay at the picture's height and -1.
    Region region{0, picture->h, -1, 0};
    double sumX = 0;
    for (int y = 0; y < picture->h; ++y)
      for (int x = 0; x < picture->w; ++x) {
        // Rows are found by pitch and not by width times three, since SDL may pad the end of a
        // row.
        const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 3;
        // Each channel may be off by 24, which takes in slightly blended pixels. The two colours
        // cannot be confused: red 0x5B (91) accepts 67 to 115, red 0xE3 (227) accepts 203 and up.
        if (std::abs(p[0] - r) > 24 || std::abs(p[1] - g) > 24 || std::abs(p[2] - b) > 24) continue;
        ++region.pixels;
        sumX += x;
        region.top = std::min(region.top, y);
        region.bottom = std::max(region.bottom, y);
      }
    // The mean stays 0 when nothing matched, which avoids a division by zero.
    if (region.pixels > 0) region.meanX = sumX / region.pixels;
    return region;
  }

  int _width = 0;
  int _height = 0;
  Region _performance;
  Region _exception;
};

TEST_F(DebugOverlayScreenshotTest, AtTheTopLeftTheLogSitsBelowThePerformanceText) {
  Show("TopLeft");
  Capture("debug-overlay-top-left");
  // In a picture 720 rows high, for example, the text has to begin above row 90 and the log has to
  // end above row 360.
  EXPECT_LT(_performance.top, _height / 8) << "the performance text starts at the top";
  EXPECT_LT(_performance.meanX, _width / 2.0) << "on the left";
  EXPECT_GT(_exception.top, _performance.bottom) << "the log below it";
  EXPECT_LT(_exception.bottom, _height / 2) << "in the top half";
  EXPECT_LT(_exception.meanX, _width / 2.0) << "on the left";
}

TEST_F(DebugOverlayScreenshotTest, AtTheBottomRightTheLogSitsAboveThePerformanceText) {
  Show("BottomRight");
  Capture("debug-overlay-bottom-right");
  EXPECT_GT(_performance.bottom, _height / 2) << "the performance text is in the bottom half";
  EXPECT_GT(_performance.meanX, _width / 2.0) << "on the right";
  // Mirrored against the top layout: the log's last row must be above the first row of the
  // performance text, so the two do not overlap.
  EXPECT_LT(_exception.bottom, _performance.top) << "the log above it";
  EXPECT_GT(_exception.top, _height / 2) << "in the bottom half";
  EXPECT_GT(_exception.meanX, _width / 2.0) << "on the right";
}

}  // namespace
