/*
 * Renders a masked button to an offscreen device and compares the brightness of chosen pixels in
 * two captured frames, one before a click and one 0.12 s after it. SetUp puts the offscreen device
 * into the engine's renderer, Capture turns a frame into an RGB surface by way of a PNG on disk,
 * and BrightnessAt reads single points from that surface. Screen points count y from the bottom,
 * as the click does.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AnimatorFixture.h"
#include "game/animators/UIButtonAndroidNativeAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "support/DesignerFields.h"
#include "support/ScratchFolder.h"

using namespace engine;
using namespace game;

namespace {

// The press ripple as drawn: a white circle under the finger, clipped to its button.
class RippleRenderTest : public animator_test::AnimatorFixture {
 public:
  void SetUp() override {
    AnimatorFixture::SetUp();
    RenderDevice::Settings settings;
    settings.mode = RenderDevice::Settings::Mode::Offscreen;
    _renderer = &Engine().Module<Renderer>();
    _renderer->SetDevice(SdlRenderDevice::Open(settings));
    // A fatal failure in SetUp makes gtest skip the test body, so the captures never run without a
    // device.
    ASSERT_NE(nullptr, _renderer->Device());
    _renderer->SetBarColor(Color::Black());
  }

  // The frame as RGB; the PNG is kept when HF_UI_SCREENSHOT_DIR names a folder.
  SDL_Surface* Capture(const std::string& name) {
    const char* keep = std::getenv("HF_UI_SCREENSHOT_DIR");
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : testing_support::ScratchFolder("ripple");
    const std::string path = (folder / (name + ".png")).string();
    EXPECT_TRUE(_renderer->CaptureNow(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_NE(nullptr, loaded) << IMG_GetError();
    // BrightnessAt steps three bytes per pixel, so whatever format the PNG loads in is brought to
    // RGB24 first. The caller owns the returned surface and must free it.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!keep) std::filesystem::remove(path);
    return rgb;
  }
  // Brightness (0..1) of the screen point (x, y), y from the bottom.
  static float BrightnessAt(SDL_Surface* picture, int x, int y) {
    // Surface rows run from the top down, hence the flip: in a picture 800 high, y = 435 reads row
    // 364. Rows may be padded, so the step between them is the pitch and not the width times 3.
    const auto* p = static_cast<const Uint8*>(picture->pixels) + (picture->h - 1 - y) * picture->pitch + x * 3;
    return (p[0] + p[1] + p[2]) / (3.0f * 255.0f);
  }

  Renderer* _renderer = nullptr;
};

TEST_F(RippleRenderTest, TheRippleLightsTheButtonUnderTheFingerAndStaysInsideIt) {
  // A dark green 200 x 100 button centred on screen pixel (225, 400).
  RectTransform* rect = MakePanel("Play Button", {0.0f, 0.0f}, {200.0f, 100.0f});
  GameObject* object = rect->GetGameObject();
  object->GetComponent<Image>()->SetColor({0.1f, 0.4f, 0.15f, 1.0f});
  object->AddComponent<RectMask2D>();
  object->AddComponent<Button>();
  // At 260 across, the circle is larger than the 200 x 100 button, so only the mask can keep it
  // inside.
  Image* circle = MakePanel("Ripple", {0.0f, 0.0f}, {260.0f, 260.0f}, rect)->GetGameObject()->GetComponent<Image>();
  circle->SetSprite(Sprite("ui/ripple_circle.svg"));
  circle->SetRaycastTarget(false);
  // The object is inactive while the component is added, so _circleImage is already set when it
  // becomes active.
  object->SetActive(false);
  auto* ripple = object->AddComponent<UIButtonAndroidNativeAnimation>();
  testing_support::SetFieldValues(*ripple, {{"_circleImage", testing_support::PathOf(circle)}});
  object->SetActive(true);
  StepFrame();

  SDL_Surface* before = Capture("ripple-before");
  Events().ClickAt({225.0f + 80.0f, 400.0f + 35.0f});  // near the top-right corner
  RunFor(0.12);
  SDL_Surface* during = Capture("ripple-during");
  ASSERT_TRUE(before && during);

  const float plainButton = BrightnessAt(before, 225 + 80, 400 + 35);
  EXPECT_GT(BrightnessAt(during, 225 + 80, 400 + 35), plainButton + 0.15f) << "lit under the finger";
  // The button spans x 125 to 325 and y 350 to 450. This point, (135, 360), is inside it but about
  // 186 pixels from the click.
  EXPECT_NEAR(plainButton, BrightnessAt(during, 225 - 90, 400 - 40), 0.02f) << "the far corner not yet";
  // (305, 460) is 10 pixels above the top edge and only 25 from the click.
  EXPECT_NEAR(BrightnessAt(before, 225 + 80, 400 + 60), BrightnessAt(during, 225 + 80, 400 + 60), 0.02f)
      << "nothing drawn above the button: the circle is clipped to it";
  SDL_FreeSurface(before);
  SDL_FreeSurface(during);
}

}  // namespace
