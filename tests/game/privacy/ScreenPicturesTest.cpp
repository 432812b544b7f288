#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/DesignerFiles.h"

#include "game/privacy/UIPrivacyController.h"
#include "game/ui/UIOptions.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/GameLaunch.h"
#include "support/ScreenPicture.h"

namespace {

// The age gate, the options screen in both its looks and the credits, drawn as a player
// sees them on a portrait phone and, for the gate, a landscape one. The pictures are
// kept in the folder HF_SCREEN_PICTURES_DIR names (for looking at them); every
// picture must be drawn and be a real picture of its screen's size either way.
class ScreenPicturesTest : public testing_support::GameLaunch {
 protected:
  void TearDown() override {
    GameLaunch::TearDown();
    engine::Screen::SetLayoutSize(450, 800);
  }
  void BeforeLoad() override {
    engine::RenderDevice::Settings settings;
    settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
    settings.width = _width;
    settings.height = _height;
    auto device = engine::SdlRenderDevice::Open(settings);
    ASSERT_NE(device, nullptr);
    Engine().Module<engine::InputModule>().SetScreenSize(device->PixelWidth(), device->PixelHeight());
    Engine().Module<engine::Renderer>().SetDevice(std::move(device));
  }
  void Picture(const std::string& name) {
    Step(40);
    testing_support::TakeScreenPicture(Engine().Module<engine::Renderer>(), "screen-pictures", name, _width, _height);
  }
  void FillIn() {
    engine::Dropdown* month = game::UIPrivacyController::Instance()->CurrentMonthDropdown();
    month->SetValue(3);
    engine::InputField::TypeInto("Day Input Field", "12");
    engine::InputField::TypeInto("Year Input Field", "1990");
  }

  int _width = 450;
  int _height = 800;
};

TEST_F(ScreenPicturesTest, TheAgeGateEmptyAndFilledInPortraitAndLandscape) {
  Launch();
  Picture("age-gate-portrait-empty");
  FillIn();
  Picture("age-gate-portrait-filled");

  _width = 800;
  _height = 450;
  engine::Screen::SetLayoutSize(800, 450);
  std::filesystem::remove(_dataDir / "GameData.dat");
  Launch(EditedScene([](engine::SceneJson& scene) {
    for (engine::SceneJson& object : scene["children"])
      if (object.value("prefab", "") == "UI")
        object["overrides"][""]["UIController"]["_deviceOrientationType"] = "Landscape";
  }));
  ASSERT_TRUE(engine::GameObject::Find("Landscape"));
  Picture("age-gate-landscape-empty");
  FillIn();
  Picture("age-gate-landscape-filled");
}

TEST_F(ScreenPicturesTest, OptionsInBothLooksAndTheCredits) {
  Launch(BuildType::DebugBuild);
  ASSERT_TRUE(Click("Options Button"));
  Picture("options-default");
  ASSERT_TRUE(Click("Options Back Button"));
  ASSERT_TRUE(Click("Credits Button"));
  Picture("credits");
  ASSERT_TRUE(Click("Credits Back Button"));

  // The look of picture buttons: the same place in the scene, the other file.
  Launch(BuildType::DebugBuild);
  engine::GameObject* buttons = engine::GameObject::Instantiate(*app::DesignerFiles().Template("UI Options Buttons"),
                                                                UI().UICanvas()->GetTransform());
  Record().SoundEffectsEnabled = false;
  buttons->GetComponent<game::UIOptions>()->UpdateGameUI();
  Picture("options-image");
}

}  // namespace
