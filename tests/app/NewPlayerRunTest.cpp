/*
 * Plays a first launch of the built program through scripted clicks and typing, and checks the
 * snapshots taken on the way. Runs within one test share a data folder, so what the first run
 * saves is there for the second. A script has to be written before the run that names it, and a
 * snapshot is read after that run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/HoneyflickRun.h"

namespace {

using Json = nlohmann::json;

// The game as a new player first starts it: the real program from the loading scene,
// with a data folder nobody has used.
class NewPlayerRunTest : public app_test::HoneyflickRunTest {
 protected:
  // The base fixture creates only the folder above "data", so the first call in a test starts
  // without any saved state.
  app_test::RunResult Play(const std::string& arguments) const {
    return Run("--headless --seed 3 --data-dir " + Path("data") + " " + arguments);
  }
  // Throws if the snapshot is missing or broken, which is why the tests assert the exit code
  // first.
  Json Dump(const std::string& name) const { return Json::parse(std::ifstream(Path(name))); }
  void WriteScript(const std::string& text) const { std::ofstream(Path("script.json")) << text; }
};

TEST_F(NewPlayerRunTest, TheGateComesFirstADateOpensTheMenuAndTheNextLaunchGoesStraightThere) {
  // The loading scene hands over in frame 249; the gate is up from then on.
  WriteScript(R"([
    {"frame": 290, "dump": ")" +
              Path("gate.json") + R"("},
    {"frame": 300, "click": "Month Dropdown"},
    {"frame": 310, "click": "Item 3: April"},
    {"frame": 320, "type": "12", "into": "Day Input Field"},
    {"frame": 330, "type": "1990", "into": "Year Input Field"},
    {"frame": 340, "click": "Submit Button"},
    {"frame": 400, "dump": ")" +
              Path("menu.json") + R"("}
  ])");
  const app_test::RunResult first = Play("--frames 401 --script " + Path("script.json"));
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const Json gate = Dump("gate.json");
  EXPECT_EQ(gate["activeScene"], "Game");
  EXPECT_EQ(gate["activeUI"], "Privacy");
  EXPECT_EQ(gate["ageRange"], "None");
  const Json menu = Dump("menu.json");
  EXPECT_EQ(menu["activeUI"], "MainMenu") << first.output;
  EXPECT_EQ(menu["uiStack"], Json::array({"Display", "MainMenu"}));
  // Month items count from 0, so item 3 is April, and a birth date of 12 April 1990 is past
  // eighteen from April 2008 on.
  EXPECT_EQ(menu["ageRange"], "EighteenAndOlder");

  // This run has no script, so the age range can only come from what the first run stored. 300
  // frames take it past the handover in frame 249.
  const app_test::RunResult second = Play("--frames 300 --dump " + Path("again.json"));
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const Json again = Dump("again.json");
  EXPECT_EQ(again["activeUI"], "MainMenu");
  EXPECT_EQ(again["ageRange"], "EighteenAndOlder");
}

TEST_F(NewPlayerRunTest, ADebugBuildTypeOnTheCommandLineSkipsTheGateAndAWrongOneIsRefused) {
  // Starting in the Game scene leaves out the loading scene, so 30 frames are enough to reach the
  // menu.
  const app_test::RunResult debug = Play("--scene Game --build-type DebugBuild --frames 30 --dump " + Path("d.json"));
  ASSERT_EQ(debug.exitCode, 0) << debug.output;
  EXPECT_EQ(Dump("d.json")["activeUI"], "MainMenu");

  const app_test::RunResult wrong = Play("--build-type Nightly --frames 3");
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_NE(wrong.output.find("DebugBuild, QABuild, PublishBuild"), std::string::npos) << wrong.output;
}

}  // namespace
