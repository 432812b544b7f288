/*
 * Runs the shipped overlay template in a test engine and checks the text, colours, layout and
 * touch behaviour of its performance and log panels. Build comes first in each fixture test: it
 * loads a scene with the given overrides and stores the component pointers that the helpers and
 * tests use. The performance text changes only at refreshes, so StepUntilRefresh runs frames of a
 * chosen length until the refresh counter moves. The last two tests do without the fixture: one
 * checks number formatting, the other the debug object that the loading scene makes.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/DesignerFiles.h"
#include "app/SceneCatalog.h"
#include "game/debug/DebugController.h"
#include "game/debug/DebugException.h"
#include "game/debug/DebugFPS.h"
#include "game/debug/DebugFile.h"
#include "game/debug/DebugScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogStream.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/scene/SceneFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;
using game::DebugController;
using game::DebugFPS;
using game::DebugScreen;
using Anchor = DebugController::AnchorType;

namespace {

// The shipped overlay template with the anchors and values a test gives it, on a debug
// object as the loading scene makes it (with the exception hook beside it).
class DebugOverlayTest : public testing_support::EngineFixture {
 protected:
  // The overrides are pasted into the scene text as they are, so they must be a complete JSON
  // object keyed by component type; "{}" leaves the template as shipped.
  void Build(const std::string& overrides) {
    const std::string scene = R"({"children": [{"prefab": "Debug Overlay", "name": "Debug",
        "overrides": {"": )" + overrides +
                              R"(}, "components": [{"type": "DebugException"}]}]})";
    // The scene text is copied into the function because the registry keeps it after Build has
    // returned.
    Engine().Scenes().Register("Overlay", {nullptr, [scene](Scene&) {
                                             app::DesignerFiles().BuildScene(nlohmann::ordered_json::parse(scene),
                                                                             "scenes/Overlay.json");
                                           }});
    Engine().Scenes().LoadScene("Overlay");
    Step();
    _debug = GameObject::Find("Debug");
    // A scene that fails to build shows up here as a missing object, so the loader's error is
    // printed with the failure.
    ASSERT_NE(_debug, nullptr) << Engine().Scenes().LastLoadError();
    _host = _debug->GetComponent<DebugController>();
    _fps = _debug->GetComponent<DebugFPS>();
    _screen = _debug->GetComponent<DebugScreen>();
  }

  // The names of a panel's children, in order.
  std::string Contents(Anchor anchor) {
    std::string names;
    Transform* panel = _host->Panel(anchor);
    for (int i = 0; i < panel->ChildCount(); ++i)
      names += (i ? ", " : "") + panel->GetChild(i)->GetGameObject()->Name();
    return names;
  }
  int ActivePanels() {
    int active = 0;
    // Adding the bool counts each active panel as one.
    for (const Anchor anchor : EnumValueList<Anchor>()) active += _host->Panel(anchor)->GetGameObject()->ActiveSelf();
    return active;
  }

  // Frames of `dt` until the performance panel writes its text anew.
  void StepUntilRefresh(double dt) {
    const int refreshes = _fps->Refreshes();
    // The limit of 200 frames turns a panel that never refreshes into a failed check instead of an
    // endless loop. At 60 frames a second it allows about 3.3 seconds, at 20 it allows 10.
    for (int frame = 0; frame < 200 && _fps->Refreshes() == refreshes; ++frame) Step(1, dt);
    ASSERT_EQ(_fps->Refreshes(), refreshes + 1);
  }

  GameObject* _debug = nullptr;
  DebugController* _host = nullptr;
  DebugFPS* _fps = nullptr;
  DebugScreen* _screen = nullptr;
};

TEST_F(DebugOverlayTest, ASteadySixtyReadsSixtyAndItsFrameTimeInTheGoodColourTwentyInTheWarningColour) {
  Build(R"({"DebugFPS": {"_memory": false}})");
  StepUntilRefresh(1.0 / 60.0);
  const std::string& text = _fps->Label()->GetText();
  // rfind with position 0 can match only at the start, so this tests a prefix. The prefix stops at
  // "OS: " because what follows depends on the machine.
  EXPECT_EQ(text.rfind("<b><#5BF96FFF>FPS: 60 [16.67 MS]\n<#5BF96FFF>AVG: 60 [16.67 MS]\n<#C3C3C3FF><size=3.5>OS: ", 0),
            0u)
      << text;
  EXPECT_EQ(text.substr(text.size() - 4), "</b>") << "bold without a font of its own";

  StepUntilRefresh(1.0 / 20.0);
  // `text` refers to the label's own string and so already shows the second refresh. The average
  // of 40 is the midpoint of 60 and 20, and 1000 / 40 gives its 25 ms. It keeps the good colour
  // while the current rate of 20 takes the warning colour.
  EXPECT_EQ(text.rfind("<b><#ECE058FF>FPS: 20 [50 MS]\n<#5BF96FFF>AVG: 40 [25 MS]\n", 0), 0u) << text;
}

// The graphics lines read what the picture's device tells: the offscreen picture is
// drawn by SDL's software renderer, which knows no shader level or video memory.
TEST_F(DebugOverlayTest, TheGraphicsLinesReadTheDeviceTheGameDrawsWith) {
  engine::RenderDevice::Settings settings;
  settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
  auto device = engine::SdlRenderDevice::Open(settings);
  ASSERT_NE(device, nullptr);
  // The device is in place before the overlay is built, so the first refresh can already read it.
  Engine().Module<engine::Renderer>().SetDevice(std::move(device));
  Build(R"({"DebugFPS": {"_gpuModel": true, "_gpuApi": true, "_gpuSpec": true}})");
  StepUntilRefresh(1.0 / 60.0);
  const std::string& text = _fps->Label()->GetText();
  // Cut after "SDL 2." so that the check does not depend on the installed minor version.
  EXPECT_NE(text.find("GPU: SDL Software renderer\nGPU: SDL 2."), std::string::npos) << text;
  EXPECT_NE(text.find(" [Software]\nGPU: SM: N/A, VRAM: N/A\n"), std::string::npos) << text;
}

// The drawing lines read what the renderer counts: the textures it holds in megabytes
// (here one picture of 1024 x 512 pixels, 2 MB) and the last frame's pixels over the
// screen's (a cleared picture, no camera, and the overlay's own panels on it).
TEST_F(DebugOverlayTest, TheDrawingLinesReadTheTexturesHeldAndTheScreensFilled) {
  engine::RenderDevice::Settings settings;
  settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
  auto& renderer = Engine().Module<engine::Renderer>();
  renderer.SetDevice(engine::SdlRenderDevice::Open(settings));
  ASSERT_NE(renderer.Device(), nullptr);
  renderer.SetDrawEveryFrame(true);
  const auto picture = renderer.Sprites().Get("garden/background.svg", 1024, 512);
  ASSERT_NE(picture, nullptr);
  Build(R"({"DebugFPS": {"_memory": true}})");
  StepUntilRefresh(1.0 / 60.0);
  StepUntilRefresh(1.0 / 60.0);  // the panels have been drawn once: their textures are made
  const std::string& text = _fps->Label()->GetText();
  // Reads the number that stands between a label and its unit. It uses EXPECT because the lambda
  // returns a value, which ASSERT's plain return does not allow.
  const auto figure = [&](const std::string& before, const std::string& unit) {
    const size_t at = text.find(before);
    EXPECT_NE(at, std::string::npos) << text;
    const size_t from = at + before.size(), to = text.find(unit, from);
    EXPECT_NE(to, std::string::npos) << text;
    return std::stod(text.substr(from, to - from));
  };
  const double textures = figure("MEM TEXTURES: ", " MB\n"), screens = figure("FILL: ", " SCREENS\n");
  // The label shows two decimals, so it may differ from the exact value by half a hundredth.
  EXPECT_NEAR(textures, static_cast<double>(renderer.TextureBytes()) / (1024.0 * 1024.0), 0.005);
  // The picture alone takes 1024 x 512 x 4 = 2,097,152 bytes, exactly 2 MB. The upper bound leaves
  // a tenth of a megabyte for the overlay's own textures.
  EXPECT_GE(textures, 2.0);
  EXPECT_LT(textures, 2.1);
  EXPECT_NEAR(screens, renderer.FillRatio(), 0.005);
  EXPECT_GT(screens, 1.0) << "the clear and the panels";
  EXPECT_LT(screens, 3.0);
}

TEST_F(DebugOverlayTest, BetweenRefreshesTheTextStandsStill) {
  Build(R"({"DebugFPS": {"_memory": false}})");
  StepUntilRefresh(1.0 / 60.0);
  // A copy, not a reference: otherwise the comparison below would hold the label's string against
  // itself.
  const std::string shown = _fps->Label()->GetText();
  const int rasters = _fps->Label()->RasterCount();
  Step(20, 1.0 / 30.0);  // two thirds of a second: no refresh
  EXPECT_EQ(_fps->Label()->GetText(), shown);
  // An unchanged count shows that the text was not drawn into its texture again either, even with
  // the same words.
  EXPECT_EQ(_fps->Label()->RasterCount(), rasters);
  EXPECT_EQ(_fps->Refreshes(), 1);
}

TEST_F(DebugOverlayTest, ThePanelsOfTheTopAndBottomEdgesKeepTheLogOnTheScreensEdgeSide) {
  struct Case {
    const char* anchor;
    Anchor type;
    const char* contents;
  };
  // The children stand from top to bottom. The performance panel is first at the top edge and last
  // at the bottom edge, so it is the one nearest the screen's edge in each layout.
  for (const Case& c : {Case{"TopLeft", Anchor::TopLeft, "Debug FPS, Debug Screen"},
                        Case{"BottomLeft", Anchor::BottomLeft, "Debug Screen, Debug FPS"},
                        Case{"TopCenter", Anchor::TopCenter, "Debug FPS, Debug Screen"},
                        Case{"BottomRight", Anchor::BottomRight, "Debug Screen, Debug FPS"}}) {
    SCOPED_TRACE(c.anchor);
    // The fixture's own SetUp has already run, so each pass ends one engine and starts another.
    // The framework's final TearDown then matches the last SetUp here.
    TearDown();  // a fresh engine for each layout
    SetUp();
    Build(std::string(R"({"DebugFPS": {"_anchor": ")") + c.anchor + R"("}, "DebugScreen": {"_anchor": ")" + c.anchor +
          R"("}})");
    EXPECT_EQ(Contents(c.type), c.contents);
    EXPECT_EQ(ActivePanels(), 1) << "only the panel with content shows";
    EXPECT_EQ(_host->Panel(c.type)->GetGameObject()->Name(), DebugController::PanelName(c.type));
    EXPECT_EQ(_screen->Label()->Alignment(), DebugController::TextAlignment(c.type));
  }
}

TEST_F(DebugOverlayTest, PanelsApartEachShowAndTouchingThePerformancePanelMovesItAcross) {
  Build(R"({"DebugFPS": {"_anchor": "TopLeft"}, "DebugScreen": {"_anchor": "BottomRight"}})");
  EXPECT_EQ(Contents(Anchor::TopLeft), "Debug FPS");
  EXPECT_EQ(Contents(Anchor::BottomRight), "Debug Screen");
  EXPECT_EQ(ActivePanels(), 2);
  EXPECT_EQ(_fps->Label()->Alignment(), TextAnchor::UpperLeft);
  // The press sends the panel from the left to the right on the same edge. Its old host panel is
  // hidden once empty, and the text alignment follows the new side.
  _fps->Rect()->GetGameObject()->GetComponent<Button>()->Press();
  EXPECT_EQ(_fps->Anchor(), Anchor::TopRight);
  EXPECT_EQ(Contents(Anchor::TopRight), "Debug FPS");
  EXPECT_FALSE(_host->Panel(Anchor::TopLeft)->GetGameObject()->ActiveSelf()) << "left empty, so hidden";
  EXPECT_EQ(_fps->Label()->Alignment(), TextAnchor::UpperRight);
}

TEST_F(DebugOverlayTest, TheLogKeepsTheLastFourInTheirColoursAndATouchClearsIt) {
  Build("{}");
  _screen->Log("one");
  _screen->LogWarning("two");
  _screen->LogError("three");
  _screen->Log("four");
  _screen->LogException("five");
  // Five entries went in and four are kept, so "one" has dropped out; the rest stand oldest first,
  // each closed by its own line break.
  EXPECT_EQ(_screen->Label()->GetText(),
            "<#ECE058FF>two</color>\n<#F95B5BFF>three</color>\n<#FFFFFFFF>four</color>\n<#E35BF9FF>five</color>\n");

  _screen->Rect()->GetGameObject()->GetComponent<Button>()->Press();
  EXPECT_EQ(_screen->Label()->GetText(), "");
  _screen->Log("alone");
  // The touch emptied the stored entries and not only the shown text, or the earlier lines would
  // be back with this one.
  EXPECT_EQ(_screen->Label()->GetText(), "<#FFFFFFFF>alone</color>\n");
}

TEST_F(DebugOverlayTest, AnExceptionReachesTheLogPanelWithItsFirstFrame) {
  Build("{}");
  LogStream::Emit(LogType::Exception, "NullReference", "Hive.Break () (at Hive.cpp:40)\nWorld.Update ()");
  LogStream::Emit(LogType::Error, "not an exception");
  // The message and its first frame are two entries, cut as for the log file: the source position
  // and the second frame are missing, and the plain error adds nothing.
  ASSERT_EQ(_screen->Entries().size(), 2u);
  EXPECT_EQ(_screen->Entries()[0], "<#E35BF9FF>NullReference</color>\n");
  EXPECT_EQ(_screen->Entries()[1], "<#E35BF9FF>Hive.Break ()</color>\n");
}

TEST_F(DebugOverlayTest, WithoutBackgroundsThePanelsAreBare) {
  Build(R"({"DebugController": {"_displayBackgrounds": false}})");
  for (const Anchor anchor : EnumValueList<Anchor>()) {
    const Image* background = _host->Panel(anchor)->GetGameObject()->GetComponent<Image>();
    // The Image component stays on each panel and is only disabled.
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->Enabled());
  }
}

TEST(DebugNumberFormsTest, WholeAndTwoDecimalFormsAndTheShaderLevel) {
  struct Case {
    double value;
    const char* whole;
    const char* twoDecimals;
  };
  // Halves round up, so 0.5 gives "1" and 2.5 gives "3". A value that rounds to zero gives no text
  // at all, a zero before the point is left out (".25"), and so are trailing zeros ("2.5"). The
  // last case is the frame time of a rate near zero, which must come out in plain digits and not
  // with an exponent.
  for (const Case& c : {Case{60.0, "60", "60"}, Case{16.6667, "17", "16.67"}, Case{0.5, "1", ".5"},
                        Case{0.25, "", ".25"}, Case{0.0, "", ""}, Case{2.5, "3", "2.5"}, Case{0.001, "", ""},
                        Case{1000.0 / 0.00001, "100000000", "100000000"}}) {
    std::string whole, twoDecimals;
    DebugFPS::AppendWhole(whole, c.value);
    DebugFPS::AppendUpToTwoDecimals(twoDecimals, c.value);
    EXPECT_EQ(whole, c.whole) << c.value;
    EXPECT_EQ(twoDecimals, c.twoDecimals) << c.value;
  }
  // A level is two digits with a point between them, so 10 to 99 are shown; 9 and 100 are the
  // nearest values outside that range.
  for (const auto& [level, text] : {std::pair{45, "4.5"}, {10, "1.0"}, {99, "9.9"}, {100, "N/A"}, {9, "N/A"}}) {
    std::string shown;
    DebugFPS::AppendShaderLevel(shown, level);
    EXPECT_EQ(shown, text) << level;
  }
}

// The loading scene's debug object: the overlay only when asked for, the log file always.
TEST(DebugObjectTest, TheOverlayComesWithTheFlagAndTheLogFileWithoutIt) {
  for (const bool overlay : {false, true}) {
    SCOPED_TRACE(overlay);
    // Each pass has its own engine, destroyed at the end of the pass, so one setting leaves no
    // objects for the other to find.
    Engine engine;
    app::RegisterScenes(engine.Scenes(), std::nullopt, overlay);
    engine.Scenes().ActivateNow("Loading");
    engine.Frame(1.0 / 60.0);
    GameObject* debug = GameObject::Find("Debug");
    ASSERT_NE(debug, nullptr);
    ASSERT_NE(debug->GetComponent<game::DebugFile>(), nullptr);
    EXPECT_TRUE(debug->GetComponent<game::DebugFile>()->Enabled());
    GameObject* shown = GameObject::Find("Debug Overlay");
    EXPECT_EQ(shown != nullptr, overlay);
    if (shown) {
      // The overlay hangs below the debug object instead of standing on its own in the scene.
      EXPECT_EQ(shown->GetTransform()->Parent(), debug->GetTransform());
    }
    EXPECT_EQ(GameObject::Find("Debug FPS") != nullptr, overlay);
    // Without the flag no controller may exist at all, not merely a hidden one.
    EXPECT_EQ(DebugController::Instance() != nullptr, overlay);
  }
}

}  // namespace
