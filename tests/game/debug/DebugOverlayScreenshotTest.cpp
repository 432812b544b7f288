#include <gtest/gtest.h>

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
    engine::Random::InitState(5);
    const std::string overlay = R"({"children": [{"prefab": "Debug Overlay", "overrides": {"": {
        "DebugFPS": {"_anchor": ")" +
                                anchor +
                                R"(", "_platform": true, "_screenData": true},
        "DebugScreen": {"_anchor": ")" +
                                anchor + R"("}}}}]})";
    Engine().Scenes().Register("Game", {nullptr, [overlay](engine::Scene& scene) {
                                          app::BuildGameScene(scene);
                                          app::DesignerFiles().BuildScene(nlohmann::ordered_json::parse(overlay),
                                                                          "scenes/Overlay.json");
                                        }});
    engine::RenderDevice::Settings settings;
    settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
    auto device = engine::SdlRenderDevice::Open(settings);
    ASSERT_NE(device, nullptr);
    Engine().Module<engine::InputModule>().SetScreenSize(device->PixelWidth(), device->PixelHeight());
    Engine().Module<engine::Renderer>().SetDevice(std::move(device));
    Engine().Scenes().LoadScene("Game");
    Step(90);  // the menu is in, the panel has refreshed
    auto* screen = engine::GameObject::Find("Debug Overlay")->GetComponent<game::DebugScreen>();
    screen->Log("Scene \"Game\" loaded");
    screen->LogWarning("Banner ad not ready");
    screen->LogError("House ad feed: no answer");
    screen->LogException("NullReference: Hive.Break ()");
    Step(2);
  }

  void Capture(const std::string& name) {
    const char* keep = std::getenv("HF_DEBUG_SCREENSHOT_DIR");
    const std::filesystem::path folder = keep ? keep : ::testing::TempDir();
    const std::filesystem::path path = folder / (name + ".png");
    EXPECT_TRUE(Engine().Module<engine::Renderer>().CaptureNow(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 10'000u) << path;
  }
};

TEST_F(DebugOverlayScreenshotTest, AtTheTopLeftTheLogSitsBelowThePerformanceText) {
  Show("TopLeft");
  Capture("debug-overlay-top-left");
}

TEST_F(DebugOverlayScreenshotTest, AtTheBottomRightTheLogSitsAboveThePerformanceText) {
  Show("BottomRight");
  Capture("debug-overlay-bottom-right");
}

}  // namespace
