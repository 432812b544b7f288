#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/ads/HouseAdFixture.h"
#include "game/ui/UIController.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "support/ScreenPicture.h"

namespace {

using testing_support::HouseAdFixture;

// A house ad as the feed sends one: a heading, styled text, a picture written into the
// page and a link.
const std::string kSampleBody =
    "<div style=\\\"background:#fff7d6;border:2px solid #5a3a1e;height:46px;padding:0 6px\\\">"
    "<img style=\\\"float:left;margin:5px 6px 0 0\\\" width=\\\"36\\\" height=\\\"36\\\" "
    "src=\\\"data:image/"
    "svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIzNiIgaGVpZ2h0PSIzNiI+"
    "PGNpcmNsZSBjeD0iMTgiIGN5PSIxOCIgcj0iMTYiIGZpbGw9IiNmZmM5M2MiIHN0cm9rZT0iIzVhM2ExZSIgc3Ryb2tlLXdpZHRoPSIzIi8+"
    "PC9zdmc+\\\">"
    "<h3 style=\\\"margin:3px 0 0 0;color:#5a3a1e\\\">Hive Heroes</h3>"
    "<p style=\\\"margin:0;font-size:11px\\\">Build <b>bigger</b> hives, <i style=\\\"color:#c2410c\\\">free</i>! "
    "<a href=\\\"https://example.com/hive-heroes\\\">Get it</a></p></div>";

// The screens with the banner slot, drawn offscreen at a phone's shape: the house ad on
// the game screen, the placeholder at the bottom and at the top. Pictures go to the
// folder HF_SCREEN_PICTURES_DIR names, when set.
class HouseAdScreensTest : public HouseAdFixture {
 protected:
  void TearDown() override {
    HouseAdFixture::TearDown();
    engine::Screen::SetLayoutSize(450, 800);
  }
  void BeforeLoad() override {
    engine::Screen::SetLayoutSize(_width, _height);
    engine::RenderDevice::Settings settings;
    settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
    settings.width = _width;
    settings.height = _height;
    auto device = engine::SdlRenderDevice::Open(settings);
    ASSERT_NE(device, nullptr);
    Engine().Module<engine::InputModule>().SetScreenSize(device->PixelWidth(), device->PixelHeight());
    Engine().Module<engine::Renderer>().SetDevice(std::move(device));
  }
  // Into the game at the banner's edge; a new player meets the tutorial's pages first.
  void LaunchAt(const std::string& position, const std::string& answer, bool newPlayer = false) {
    std::filesystem::remove(_dataDir / "GameData.dat");
    _server.SetAnswer({200, answer});
    const std::string url = _server.Url("/adb?d={dataobject}");
    Launch(EditedScene([this, position, url](engine::SceneJson& scene) {
      for (auto& top : scene["children"]) {
        if (top.value("name", "") != "Ad Controller") continue;
        top["components"][0]["_customAdPosition"] = position;
        top["components"][0]["_feedBaseURL"] = url;
        _key = top["components"][0]["_aesKey"].get<std::string>();
        _iv = top["components"][0]["_aesIvBase64"].get<std::string>();
      }
    }));
    game::UIPrivacyController::Instance()->SetCalendarClock(&_clock);
    RunUntilFeedEnds();
    EnterAdultAge();
    Record().TutorialEnabled = newPlayer;
    ASSERT_TRUE(Click("Play Button"));
  }
  void Picture(const std::string& name) {
    Step(40);
    testing_support::TakeScreenPicture(Engine().Module<engine::Renderer>(), "ad-pictures", name, _width, _height);
  }

  // Screen pixels (bottom-left origin) an object's rectangle covers; a world-space
  // canvas's (the garden's timer) through the main camera.
  static engine::Rect ScreenRect(const engine::GameObject& object) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(object.GetTransform());
    if (!rect) return {};
    auto corners = rect->GetWorldCorners();
    const engine::Canvas* canvas = rect->RootCanvas();
    if (canvas && !canvas->IsScreenSpace() && engine::Camera::Main())
      for (auto& corner : corners) corner = engine::Camera::Main()->WorldToScreenPoint(corner);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  }
  // A shade over the whole screen (behind a dialog) is no control in the banner's way.
  bool CoversTheScreen(const engine::Rect& area) const { return area.width >= _width && area.height >= _height; }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
  // Every control and readout of the screens in front that the banner covers.
  std::vector<std::string> ControlsUnder(const engine::GameObject& banner) {
    const engine::Rect slot = ScreenRect(banner);
    std::vector<std::string> covered;
    std::vector<engine::Selectable*> controls;
    std::vector<engine::Text*> readouts;
    for (const engine::Scene* scene : {&Engine().Scenes().ActiveScene(), &Engine().Scenes().PersistentScene()}) {
      scene->FindObjectsOfType(controls, false);
      scene->FindObjectsOfType(readouts, false);
    }
    auto check = [&](const engine::Component& part) {
      const engine::GameObject& object = *part.GetGameObject();
      if (!object.ActiveInHierarchy() || object.GetTransform()->IsChildOf(Ads().GetGameObject()->GetTransform()))
        return;
      const engine::Rect area = ScreenRect(object);
      if (!CoversTheScreen(area) && Overlap(slot, area)) covered.push_back(object.Name());
    };
    for (const auto* control : controls) check(*control);
    for (const auto* readout : readouts)
      if (!readout->GetText().empty()) check(*readout);
    return covered;
  }

  test::LoopbackServer _server;
  int _width = 450;
  int _height = 800;
};

TEST_F(HouseAdScreensTest, TheHouseAdOnTheGameScreen) {
  LaunchAt("Bottom", R"({"Action":"backfill","Body":")" + kSampleBody + "\"}");
  ASSERT_TRUE(Ads().CustomAdDisplaying());
  Picture("house-ad-hud-450x800");
  const int painted = View().PaintCount();
  Step(30);
  EXPECT_EQ(View().PaintCount(), painted) << "an unchanged page is not painted again";
  std::string text;
  for (const auto& run : View().Document().Texts()) text += run.text + " ";
  EXPECT_NE(text.find("Hive"), std::string::npos) << text;
  // A tap on its link opens it in the browser.
  engine::Application::ClearOpenedURLs();
  for (const auto& run : View().Document().Texts())
    if (run.text == "Get") {
      const engine::Rect local =
          dynamic_cast<engine::RectTransform*>(View().GetGameObject()->GetTransform())->GetRect();
      View().TapAt({local.x + run.area.x + 2, local.y + local.height - run.area.y - 2});
    }
  EXPECT_EQ(engine::Application::OpenedURLs(), std::vector<std::string>{"https://example.com/hive-heroes"});

  // A tall phone: the same banner, at the same size, at the bottom edge.
  _width = 450;
  _height = 975;
  LaunchAt("Bottom", R"({"Action":"backfill","Body":")" + kSampleBody + "\"}");
  ASSERT_TRUE(Ads().CustomAdDisplaying());
  Picture("house-ad-hud-450x975");
}

TEST_F(HouseAdScreensTest, ThePlaceholderAtTheBottomAndAtTheTop) {
  for (const char* position : {"Bottom", "Top"}) {
    LaunchAt(position, "none");
    ASSERT_TRUE(Ads().NoWifiBannerAdvertisementGameObject()->ActiveInHierarchy());
    // Both banners sit at the top or bottom centre.
    const float edge = position[0] == 'B' ? 0.0f : 1.0f;
    for (engine::GameObject* banner :
         {Ads().NoWifiBannerAdvertisementGameObject(), Ads().CustomBannerAdvertisementGameObject()}) {
      const auto* rect = dynamic_cast<const engine::RectTransform*>(banner->GetTransform());
      EXPECT_EQ(rect->AnchorMin().y, edge);
      EXPECT_EQ(rect->AnchorMax().y, edge);
      EXPECT_EQ(rect->Pivot().y, edge);
      EXPECT_EQ(rect->AnchorMin().x, 0.5f);
    }
    Picture(std::string("placeholder-") + (position[0] == 'B' ? "bottom" : "top") + "-450x800");
  }
}

// At the edge the game ships the banner at, on a phone of the usual shape and on a tall
// one, it covers no button and no readout of the game screen (the timer too), the pause
// screen, the game-over screen or the tutorial's pages.
TEST_F(HouseAdScreensTest, TheBannerCoversNoControlOfTheScreensBehindIt) {
  std::string shipped;
  std::ifstream file(std::string(HF_SOURCE_ASSETS_DIR) + "/scenes/Game.json");
  const nlohmann::json scene = nlohmann::json::parse(file);
  for (const auto& top : scene["children"])
    if (top.value("name", "") == "Ad Controller") shipped = top["components"][0]["_customAdPosition"];
  ASSERT_FALSE(shipped.empty());
  for (const auto& [width, height] : {std::pair{450, 800}, std::pair{450, 975}}) {
    _width = width;
    _height = height;
    for (const std::string& position : {shipped}) {
      SCOPED_TRACE(testing::Message() << width << "x" << height << " " << position);
      LaunchAt(position, "none");
      auto banner = [this]() -> const engine::GameObject& { return *Ads().NoWifiBannerAdvertisementGameObject(); };
      Step(200);
      EXPECT_EQ(ControlsUnder(banner()), std::vector<std::string>{}) << "game";
      ASSERT_TRUE(Click("Pause Button"));
      Step(40);
      EXPECT_EQ(UI().UIStack().back(), UIType::Pause);
      EXPECT_EQ(ControlsUnder(banner()), std::vector<std::string>{}) << "pause";
      UI().DisplayUIGameOver();
      Step(40);
      EXPECT_EQ(ControlsUnder(banner()), std::vector<std::string>{}) << "game over";
      LaunchAt(position, "none", true);
      Step(40);
      EXPECT_EQ(UI().UIStack().back(), UIType::Tutorial);
      Picture("placeholder-tutorial-" + std::to_string(width) + "x" + std::to_string(height));
      EXPECT_EQ(ControlsUnder(banner()), std::vector<std::string>{}) << "tutorial pages";
    }
  }
}

}  // namespace
