#include <gtest/gtest.h>

#include <memory>

#include "app/AppSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/services/Application.h"

namespace {

using app::AppSettings;
using engine::Screen;

// The platform knows neither the game's name nor its shape: both come from the app.
TEST(AppSettingsTest, TheGamesNameAndPortraitScreenReachThePlatformFromTheAppsSettings) {
  AppSettings::Apply();
  EXPECT_EQ(engine::Application::ProductName(), AppSettings::kProductName);
  EXPECT_EQ(Screen::Width(), AppSettings::kPortraitWidth) << "a run without a picture reads as the portrait screen";
  EXPECT_EQ(Screen::Height(), AppSettings::kPortraitHeight);

  EXPECT_EQ(engine::Camera().PixelRect(), engine::Rect(0, 0, 450, 800)) << "cameras fill the portrait screen";

  engine::RenderDevice::Settings settings;
  settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
  const std::unique_ptr<engine::SdlRenderDevice> device = engine::SdlRenderDevice::Open(settings);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->PixelWidth(), AppSettings::kPortraitWidth);
  EXPECT_EQ(device->PixelHeight(), AppSettings::kPortraitHeight);

  // Another game on the same platform lays out for another screen.
  Screen::SetLayoutSize(800, 600);
  EXPECT_EQ(engine::Camera().PixelRect(), engine::Rect(0, 0, 800, 600));
  EXPECT_EQ(Screen::Width(), 800);
  AppSettings::Apply();
}

}  // namespace
