#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HoneyflickRun.h"

namespace {

using Json = nlohmann::ordered_json;

// Every screen on every phone: the menu, the shop, the options, the garden at play, the
// pause screen and game over (and the age gate of a new player) at the sizes of a
// portrait phone, a tall phone, a tall phone's real pixels, a tablet and a landscape
// desktop window. On each, every part of the screens that shows lies inside the screen,
// and the HUD's panels never overlap.
class ScreenSizesRunTest : public app_test::HoneyflickRunTest {
 protected:
  struct Size {
    int width, height;
    std::string Text() const { return std::to_string(width) + "x" + std::to_string(height); }
  };

  static Json Read(const std::string& path) {
    std::ifstream in(path);
    return Json::parse(in, nullptr, false);
  }

  // The parts of the screens that show, each with its rectangle in pixels (y down).
  struct Shown {
    std::string path;
    float x, y, width, height;
  };
  static std::vector<Shown> ShownScreenParts(const Json& snapshot) {
    std::vector<Shown> shown;
    for (const auto& object : snapshot["scene"]) {
      const std::string path = object["path"].get<std::string>();
      if (path.rfind("UI Controller/UI Canvas/", 0) != 0 || !object.value("visible", false)) continue;
      if (object.value("masked", false)) continue;  // its mask's own rectangle is what shows
      // The dimmed backdrop behind dialogs and the age gate's cream one reach past the play
      // area on purpose: on a wide window they cover the garden to the window's edges.
      if (path.ends_with("/UI Background") || path.ends_with("/UI Privacy/Portrait/Backdrop") ||
          path.ends_with("/UI Privacy/Landscape/Backdrop"))
        continue;
      const auto& r = object["screenRect"];
      shown.push_back({path, r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()});
    }
    return shown;
  }

  static void ExpectAllInside(const Json& snapshot, const Size& size, const std::string& moment) {
    constexpr float kRounding = 1.0f;
    const std::vector<Shown> shown = ShownScreenParts(snapshot);
    EXPECT_GT(shown.size(), 3u) << moment << ": the screens show something";
    for (const Shown& part : shown) {
      EXPECT_TRUE(part.x >= -kRounding && part.y >= -kRounding && part.x + part.width <= size.width + kRounding &&
                  part.y + part.height <= size.height + kRounding)
          << moment << ": " << part.path << " at " << part.x << ", " << part.y << " size " << part.width << " x "
          << part.height << " leaves the screen";
    }
  }

  static void ExpectHudApart(const Json& snapshot, const std::string& moment) {
    std::vector<Shown> hud;
    for (const Shown& part : ShownScreenParts(snapshot))
      for (const char* panel : {"/Coin Display", "/Score Display", "/Pause Button"})
        if (part.path.ends_with(panel)) hud.push_back(part);
    EXPECT_EQ(hud.size(), 3u) << moment << ": the coins, the score and the pause button show";
    for (size_t i = 0; i < hud.size(); ++i)
      for (size_t j = i + 1; j < hud.size(); ++j) {
        const Shown &a = hud[i], &b = hud[j];
        const bool apart =
            a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
        EXPECT_TRUE(apart) << moment << ": " << a.path << " overlaps " << b.path;
      }
  }
};

TEST_F(ScreenSizesRunTest, EveryScreenFitsEveryPhoneAndTheHudPanelsStayApart) {
  for (const Size size : {Size{450, 800}, Size{400, 866}, Size{1080, 2400}, Size{600, 800}, Size{1280, 720}}) {
    SCOPED_TRACE(size.Text());
    const std::string at = Path(size.Text() + "-");
    // The tutorial switched off in the options first, so Play starts a game at once.
    std::ofstream(Path("play.json")) << R"([{"frame": 300, "dump": ")" << at << R"(menu.json"},
      {"frame": 305, "click": "Shop Button"}, {"frame": 420, "dump": ")"
                                     << at << R"(shop.json"},
      {"frame": 425, "click": "Shop Back Button"}, {"frame": 480, "click": "Options Button"},
      {"frame": 560, "click": "Tutorial Toggle"}, {"frame": 590, "dump": ")"
                                     << at << R"(options.json"},
      {"frame": 595, "click": "Options Back Button"}, {"frame": 650, "click": "Play Button"},
      {"frame": 1100, "dump": ")" << at
                                     << R"(garden.json"}, {"frame": 1105, "click": "Pause Button"},
      {"frame": 1170, "dump": ")" << at
                                     << R"(pause.json"}, {"frame": 1175, "click": "Resume Button"},
      {"frame": 4400, "dump": ")" << at
                                     << R"(gameover.json"}])";
    const std::string data = Path(size.Text() + "-data");
    const app_test::RunResult run = Run("--headless --seed 7 --build-type DebugBuild --frames 4401 --window-size " +
                                        size.Text() + " --data-dir " + data + " --script " + Path("play.json"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("nothing is tapped"), std::string::npos) << run.output;
    struct Moment {
      const char* name;
      const char* activeUI;
      bool hud;
    };
    for (const Moment moment :
         {Moment{"menu", "MainMenu", false}, Moment{"shop", "Shop", false}, Moment{"options", "Options", false},
          Moment{"garden", "Game", true}, Moment{"pause", "Pause", false}, Moment{"gameover", "GameOver", false}}) {
      const Json snapshot = Read(at + moment.name + ".json");
      ASSERT_FALSE(snapshot.is_discarded()) << moment.name;
      EXPECT_EQ(snapshot["activeUI"], moment.activeUI) << moment.name;
      EXPECT_EQ(snapshot["screen"], Json::array({size.width, size.height}));
      ExpectAllInside(snapshot, size, moment.name);
      if (moment.hud) ExpectHudApart(snapshot, moment.name);
    }

    std::ofstream(Path("gate.json")) << R"([{"frame": 300, "dump": ")" << at << R"(gate.json"}])";
    const app_test::RunResult gate =
        Run("--headless --seed 7 --frames 301 --window-size " + size.Text() + " --data-dir " +
            Path(size.Text() + "-gate") + " --script " + Path("gate.json"));
    ASSERT_EQ(gate.exitCode, 0) << gate.output;
    const Json snapshot = Read(at + "gate.json");
    EXPECT_EQ(snapshot["activeUI"], "Privacy");
    ExpectAllInside(snapshot, size, "age gate");
  }
}

// A desktop player turns the wheel over a scroll list: it scrolls, and a script (or a
// recording) can say so. Each list is opened by a click, then the wheel turns three steps
// towards the player over its middle, which brings its later rows up.
TEST_F(ScreenSizesRunTest, TheMouseWheelScrollsEveryScrollList) {
  struct List {
    const char* name;
    const char* buildType;
    const char* opener;
    const char* row;  // the end of the path of a row that moves with the list
    int x, y;         // where the wheel turns, in screen pixels
  };
  for (const List list :
       {List{"the age gate's month list", "PublishBuild", "Month Dropdown", "/Item 0: January", 225, 330},
        List{"the credits", "DebugBuild", "Credits Button", "/Credits List/Studio Logo", 225, 390}}) {
    SCOPED_TRACE(list.name);
    std::ofstream(Path("wheel.json")) << R"([{"frame": 300, "click": ")" << list.opener << R"("},
      {"frame": 360, "dump": ")" << Path("before.json")
                                      << R"("},
      {"frame": 361, "scroll": -3, "x": )"
                                      << list.x << R"(, "y": )" << list.y << R"(, "space": "screen"},
      {"frame": 370, "dump": ")" << Path("after.json")
                                      << R"("}])";
    const app_test::RunResult run =
        Run(std::string("--headless --seed 7 --frames 371 --build-type ") + list.buildType + " --data-dir " +
            Path(std::string("data-") + list.buildType) + " --script " + Path("wheel.json"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("nothing is tapped"), std::string::npos) << run.output;
    const auto topOfRow = [&](const Json& snapshot) {
      for (const auto& object : snapshot["scene"])
        if (object["path"].get<std::string>().ends_with(list.row)) return object["screenRect"][1].get<float>();
      return -1.0f;
    };
    const float before = topOfRow(Read(Path("before.json"))), after = topOfRow(Read(Path("after.json")));
    ASSERT_GT(before, 0.0f) << "the list is open";
    EXPECT_LT(after, before - 30.0f) << "three steps towards the player bring the later rows up";
  }
}

TEST_F(ScreenSizesRunTest, AScreenSizeIsTwoWholeNumbersOfPixels) {
  for (const char* wrong : {"450", "450x", "x800", "450x800x2", "0x800", "450x99999", "wide", "450.5x800"}) {
    const app_test::RunResult run = Run(std::string("--headless --frames 1 --window-size ") + wrong);
    EXPECT_EQ(run.exitCode, 2) << wrong << ": " << run.output;
    EXPECT_NE(run.output.find("WIDTHxHEIGHT"), std::string::npos) << run.output;
  }
}

}  // namespace
