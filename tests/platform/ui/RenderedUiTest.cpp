#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "UiFixture.h"
#include "app/SceneCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/ScratchFolder.h"

namespace {

using engine::Color;
using engine::RectTransform;

// The interface drawn into the offscreen 450 x 800 picture.
class RenderedUiTest : public ui_test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::RenderDevice::Settings settings;
    settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
    _renderer = &Engine().Module<engine::Renderer>();
    _renderer->SetDevice(engine::SdlRenderDevice::Open(settings));
    ASSERT_NE(nullptr, _renderer->Device());
    _renderer->SetBarColor(Color::Black());
  }

  // Draws the frame, writes it as a PNG (kept when HF_UI_SCREENSHOT_DIR names a folder)
  // and loads it back as RGB.
  SDL_Surface* Capture(const std::string& name) {
    const char* keep = std::getenv("HF_UI_SCREENSHOT_DIR");
    const std::filesystem::path folder =
        keep ? std::filesystem::path(keep) : testing_support::ScratchFolder("rendered-ui");
    const std::string path = (folder / (name + ".png")).string();
    EXPECT_TRUE(_renderer->CaptureNow(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_NE(nullptr, loaded) << IMG_GetError();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!keep) std::filesystem::remove(path);
    return rgb;
  }
  // The pixel at screen point (x, y), y from the bottom.
  static Color PixelAt(SDL_Surface* picture, int x, int y) {
    const auto* p = static_cast<const Uint8*>(picture->pixels) + (picture->h - 1 - y) * picture->pitch + x * 3;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
  }
  // How many pixels of a screen rectangle are close to a colour.
  static int CountNear(SDL_Surface* picture, int x0, int y0, int x1, int y1, const Color& color) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Color c = PixelAt(picture, x, y);
        if (std::abs(c.r - color.r) < 0.1f && std::abs(c.g - color.g) < 0.1f && std::abs(c.b - color.b) < 0.1f) ++count;
      }
    return count;
  }

  engine::Text* MakeLabel(const std::string& name, engine::Vector2 position, const std::string& text) {
    RectTransform* rect = MakeRect(name, position, {300, 40});
    auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
    label->SetFontSize(24);
    label->SetText(text);
    return label;
  }

  engine::Renderer* _renderer = nullptr;
};

// Sets its label's text in one frame's Update, after the frame has handled input.
class LateLabelChange : public engine::Cloneable<LateLabelChange, engine::Behaviour> {
 public:
  engine::Ref<engine::Text> label;
  std::string text;
  void Update() override {
    if (engine::Text* target = label.Get(); target && !text.empty()) target->SetText(text);
    text.clear();
  }
};

TEST_F(RenderedUiTest, ALabelIsRasterisedOnceAndAgainOnlyWhenItChanges) {
  engine::Text* label = MakeLabel("Score", {0, 0}, "Score 12,345");
  for (int i = 0; i < 5; ++i) _renderer->DrawFrame();
  EXPECT_EQ(1, label->RasterCount());

  label->SetAlpha(0.5f);          // fades draw the same pixels fainter
  label->SetColor(Color::Red());  // and a label without colour tags is tinted, not redrawn
  label->SetText("Score 12,345");
  _renderer->DrawFrame();
  EXPECT_EQ(1, label->RasterCount());

  label->SetText("Score 12,346");
  _renderer->DrawFrame();
  _renderer->DrawFrame();
  EXPECT_EQ(2, label->RasterCount());

  // Off the screen (a parked screen) or scaled to nothing, nothing is rasterised.
  label->GetGameObject()->GetTransform()->SetLocalPosition({0, -1000, 0});
  label->SetText("parked");
  _renderer->DrawFrame();
  label->GetGameObject()->GetTransform()->SetLocalPosition({0, 0, 0});
  label->GetGameObject()->GetTransform()->SetLocalScale({0, 0, 1});
  _renderer->DrawFrame();
  EXPECT_EQ(2, label->RasterCount());
}

TEST_F(RenderedUiTest, ALabelTooLargeForOneTextureIsStillDrawn) {
  engine::Text* label = MakeLabel("Credits", {0, 0}, "");
  std::string credits;
  for (int i = 0; i < 400; ++i) credits += "Line " + std::to_string(i) + "\n";
  label->SetText(credits);
  label->SetFontSize(40);  // 400 lines of 40 units: far taller than a texture may be
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor(Color::Black());
  MakePanel("Backdrop", {0, 0}, {450, 800})->SetAsFirstSibling();
  SDL_Surface* picture = Capture("ui-huge-label");
  EXPECT_EQ(1, label->RasterCount());
  // Drawn, softer than usual: count the dark pixels of the lines in the middle.
  int dark = 0;
  for (int y = 0; y < 800; ++y)
    for (int x = 0; x < 450; ++x) dark += PixelAt(picture, x, y).r < 0.5f ? 1 : 0;
  EXPECT_GT(dark, 2000);
  SDL_FreeSurface(picture);
}

// Labels that ask for more than a texture holds are drawn from one texture of at most
// the largest size, in a bounded time, and draw nothing outside the picture.
TEST_F(RenderedUiTest, OversizedLabelsStayWithinOneTexture) {
  std::string ws(200, 'W');
  const struct {
    const char* what;
    std::string text;
    float fontSize;
    engine::Vector2 size;
    engine::TextAnchor alignment;
  } cases[] = {
      {"a run of size 999999999", "a <size=999999999>huge</size> word", 24, {300, 40}, engine::TextAnchor::UpperLeft},
      {"a run larger than the font's largest",
       "<size=5000>Bee</size>",
       24,
       {300, 40},
       engine::TextAnchor::MiddleCenter},
      {"200 W, bottom-aligned, size 6, 1673.61 wide", ws, 6, {1673.61f, 40}, engine::TextAnchor::LowerCenter},
      {"one endless word at size 1", std::string(60000, 'x'), 1, {10, 10}, engine::TextAnchor::MiddleCenter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Text* label = MakeLabel("Label", {0, 0}, c.text);
    label->SetFontSize(c.fontSize);
    label->GetRectTransform()->SetSizeDelta(c.size);
    label->SetAlignment(c.alignment);
    _renderer->DrawFrame();
    EXPECT_LE(label->TextureWidth(), engine::Text::kMaxTextureSize);
    EXPECT_LE(label->TextureHeight(), engine::Text::kMaxTextureSize);
    EXPECT_GT(label->TextureWidth(), 0);
    label->GetGameObject()->SetActive(false);
  }
}

TEST_F(RenderedUiTest, ColouredTagsAndImagesReachThePicture) {
  MakePanel("Backdrop", {0, 0}, {450, 800})->GetGameObject()->GetComponent<engine::Image>()->SetColor(Color::White());
  engine::Text* label = MakeLabel("Warning", {0, 100}, "<#FF0000FF>WWW</color> <color=#0000FF>WWW</color>");
  label->SetFontSize(30);
  label->SetBold(true);
  label->SetWordWrapping(false);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  RectTransform* bar = MakePanel("Timer Bar", {0, -100}, {200, 20});
  auto* fill = bar->GetGameObject()->GetComponent<engine::Image>();
  fill->SetColor(Color::Green());
  fill->SetImageType(engine::Image::Type::Filled);
  fill->SetFillAmount(0.25f);
  RectTransform* clock = MakePanel("Clock", {100, -250}, {100, 100});
  auto* radial = clock->GetGameObject()->GetComponent<engine::Image>();
  radial->SetColor(Color::Blue());
  radial->SetImageType(engine::Image::Type::Filled);
  radial->SetFillMethod(engine::Image::FillMethod::Radial360);
  radial->SetFillOrigin(2);  // from the top, clockwise: a quarter is the upper-right
  radial->SetFillAmount(0.25f);

  SDL_Surface* picture = Capture("ui-colours");
  // Centred on x = 225, y = 500: red words on the left, blue on the right.
  EXPECT_GT(CountNear(picture, 75, 480, 225, 520, Color::Red()), 150);
  EXPECT_EQ(0, CountNear(picture, 75, 480, 215, 520, Color::Blue()));
  EXPECT_GT(CountNear(picture, 225, 480, 375, 520, Color::Blue()), 150);
  EXPECT_EQ(0, CountNear(picture, 235, 480, 375, 520, Color::Red()));
  // A quarter of the bar (x 125..175) is filled; the rest shows the white backdrop.
  EXPECT_GT(CountNear(picture, 127, 292, 173, 308, Color::Green()), 40 * 14);
  EXPECT_EQ(0, CountNear(picture, 180, 292, 320, 308, Color::Green()));
  // The clock's centre is (325, 150): its upper-right quarter is blue, the rest is not.
  EXPECT_GT(CountNear(picture, 330, 155, 370, 195, Color::Blue()), 40 * 40 - 10);
  EXPECT_EQ(0, CountNear(picture, 280, 155, 320, 195, Color::Blue()));
  EXPECT_EQ(0, CountNear(picture, 330, 105, 370, 145, Color::Blue()));
  SDL_FreeSurface(picture);
}

// A yellow word on white reads only with its outline: dark pixels stand around the
// letters, in the label's own place (the outline grows outwards, the letters stay put),
// and the same label without one has none.
TEST_F(RenderedUiTest, AnOutlinedLabelHasItsOutlineAroundTheLettersInTheLettersPlace) {
  MakePanel("Backdrop", {0, 0}, {450, 800})->GetGameObject()->GetComponent<engine::Image>()->SetColor(Color::White());
  const Color yellow{1.0f, 0.84f, 0.0f, 1.0f}, dark{0.2f, 0.1f, 0.0f, 1.0f};
  struct Case {
    const char* name;
    const char* text;
    float outline;
  };
  int plainYellow = 0;
  for (const Case& c : {Case{"plain", "WWW", 0.0f}, Case{"outlined", "WWW", 2.0f},
                        Case{"outlined tags", "<color=#FFD700>WWW</color>", 2.0f}}) {
    SCOPED_TRACE(c.name);
    engine::Text* label = MakeLabel(c.name, {0, 100}, c.text);
    label->SetColor(yellow);
    label->SetFontSize(30);
    label->SetBold(true);
    label->SetWordWrapping(false);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetOutline(dark, c.outline);
    SDL_Surface* picture = Capture(std::string("ui-outline-") + c.name);
    const int yellowPixels = CountNear(picture, 75, 470, 375, 530, yellow);
    const int darkPixels = CountNear(picture, 75, 470, 375, 530, dark);
    EXPECT_GT(yellowPixels, 150);
    if (c.outline > 0) {
      EXPECT_GT(darkPixels, 150) << "the outline shows";
      EXPECT_GT(yellowPixels, plainYellow / 2) << "the letters keep their colour inside it";
    } else {
      EXPECT_EQ(darkPixels, 0);
      plainYellow = yellowPixels;
    }
    EXPECT_EQ(0, CountNear(picture, 0, 470, 60, 530, dark) + CountNear(picture, 390, 470, 450, 530, dark))
        << "centred where the plain label is";
    label->GetGameObject()->SetActive(false);
    SDL_FreeSurface(picture);
  }
}

TEST_F(RenderedUiTest, TheWidgetShowcaseDrawsWithItsListOpen) {
  // The showcase's own scene (scenes/Widgets.json), in place of the fixture's.
  app::RegisterScenes(Engine().Scenes());
  Engine().Scenes().LoadScene("Widgets");
  Step(3);
  auto* open = engine::GameObject::Find("Open Month Dropdown")->GetComponent<engine::Dropdown>();
  ASSERT_TRUE(open->IsExpanded());
  auto* closed = engine::GameObject::Find("Month Dropdown")->GetComponent<engine::Dropdown>();
  EXPECT_FALSE(closed->IsExpanded());

  SDL_Surface* picture = Capture("widgets-offscreen");
  // The cream backdrop fills the screen and the green play button is drawn on it.
  EXPECT_GT(CountNear(picture, 0, 0, 450, 800, {1.0f, 0.96f, 0.86f, 1}), 450 * 800 / 4);
  const RectTransform* play =
      static_cast<const RectTransform*>(engine::GameObject::Find("Play Button")->GetTransform());
  const engine::Vector2 centre = play->ScreenCenter();
  const Color middle = PixelAt(picture, static_cast<int>(centre.x) - 40, static_cast<int>(centre.y));
  EXPECT_GT(middle.g, middle.r);
  EXPECT_GT(middle.g, middle.b);
  SDL_FreeSurface(picture);

  // While the list is open a tap anywhere else only closes it; then the button counts.
  EXPECT_FALSE(Events().ClickObject("Play Button"));
  EXPECT_FALSE(open->IsExpanded());
  Step();
  EXPECT_TRUE(Events().ClickObject("Play Button"));
  auto* taps = engine::GameObject::Find("Taps Label")->GetComponent<engine::Text>();
  EXPECT_EQ("Taps: <color=#FFC700><b>1</b></color>", taps->GetText());
}

// A fitted panel (the debug overlay's kind) whose text grows in an Update is drawn at its
// new size in that very frame.
TEST_F(RenderedUiTest, AFittedPanelIsDrawnAtTheSizeOfTheTextSetInTheSameFrame) {
  RectTransform* panel = MakePanel("Panel", {0, 0}, {0, 0});
  panel->SetAnchors({0, 1}, {0, 1});
  panel->SetPivot({0, 1});
  panel->SetAnchoredPosition({0, 0});
  panel->GetGameObject()->GetComponent<engine::Image>()->SetColor(Color::Red());
  panel->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>()->SetPadding(10);
  auto* fitter = panel->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  RectTransform* line = MakeRect("Line", {0, 0}, {0, 0}, panel);
  auto* label = line->GetGameObject()->AddComponent<engine::Text>();
  label->SetWordWrapping(false);
  label->SetFontSize(16);
  label->SetColor(Color::Black());
  label->SetText("FPS: 60");
  auto* changer = panel->GetGameObject()->AddComponent<LateLabelChange>();
  changer->label = engine::Ref<engine::Text>(label);
  Step(2);
  const float narrow = panel->Size().x;

  changer->text = "FPS: 60 [16.67 MS] AVG: 60 [16.67 MS]";
  const std::filesystem::path folder = testing_support::ScratchFolder("rendered-ui-layout");
  const std::string path = (folder / "grown.png").string();
  _renderer->RequestScreenshot(path);
  Step();
  const float wide = panel->Size().x;
  ASSERT_GT(wide, narrow + 100);
  SDL_Surface* picture = IMG_Load(path.c_str());
  ASSERT_NE(nullptr, picture) << IMG_GetError();
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(picture);
  // The row through the padding just under the panel's top edge is red as far as the
  // grown panel reaches.
  const int red = CountNear(rgb, 0, 795, 450, 796, Color::Red());
  EXPECT_NEAR(wide, static_cast<float>(red), 2.0f);
  SDL_FreeSurface(rgb);
}

}  // namespace
