/*
 * Holds the game's real folders to their floor plan, then tries the checker itself on small trees
 * with known faults. The first test reads the source folder given by the build; the others write
 * files into a scratch folder and compare the whole list of problems, text and order included. A
 * change to a message, or to the order in which the checks report, therefore fails the tests here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FloorPlan.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FloorPlan;

// The game's floors, lowest first (docs/architecture.md draws the same plan).
FloorPlan GameFloors() {
  // A folder's row in this list is its floor, counted from 0: util is on 0 and world on 2. Folders
  // in one row share a floor and may include each other one way.
  return FloorPlan({
      {"util", "debug", "base"},                                     // helpers, the log, the controller base
      {"save", "audio", "pool", "animators", "input", "catalogue"},  // services the world uses
      {"world"},                                                     // the garden
      {"ui", "privacy", "ads"},                                      // screens, the age gate, ads
      {"core", "tools"},  // start-up controllers and the component registry, design-time tools
  });
}

std::string Lines(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += problem + "\n";
  return text;
}

TEST(GameFloorsTest, NoGameFolderIncludesAHigherFloorOrGoesRoundACircle) {
  const fs::path game = fs::path(HF_GAME_SOURCE_DIR);
  // A wrong path stops the test here, before a folder without sources could pass as a tree without
  // problems.
  ASSERT_TRUE(fs::is_directory(game / "world")) << game;
  const std::vector<std::string> problems = GameFloors().Check(game);
  EXPECT_TRUE(problems.empty()) << Lines(problems) << "\nthe folders include:\n" << FloorPlan::Table(game);
}

// A small tree written for the purpose, each fault once.
class BadTreeTest : public ::testing::Test {
 protected:
  void SetUp() override { _root = testing_support::ScratchFolder("floors"); }

  void Write(const std::string& file, const std::string& text) {
    const fs::path path = _root / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  std::vector<std::string> Problems() const {
    // The floors are util 0, save and audio 1, world 2, ui and ads 3; the expected messages quote
    // these numbers.
    return FloorPlan({{"util"}, {"save", "audio"}, {"world"}, {"ui", "ads"}}).Check(_root);
  }

  fs::path _root;
};

TEST_F(BadTreeTest, AKeptPlanHasNoProblem) {
  Write("util/Text.h", "#pragma once\n");
  Write("save/Save.cpp", "#include \"game/util/Text.h\"\n#include \"platform/core/Engine.h\"\n");
  Write("audio/Audio.cpp", "#include \"game/save/Save.h\"\n#include \"Audio.h\"\n");  // same floor, one way
  Write("world/World.h", "#include <vector>\n#include \"game/audio/Audio.h\"\n");
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(BadTreeTest, EachFaultIsReportedWithItsFileAndInclude) {
  Write("util/Text.h", "#pragma once\n");
  Write("save/Save.cpp", "#include \"game/util/Text.h\"\n\n  #  include \"game/world/World.h\"\n");  // climbs
  Write("ui/Screen.cpp", "#include \"game/ads/Ad.h\"\n");
  // The include in angle brackets counts like a quoted one and is printed with quotes in the
  // message.
  Write("ads/Ad.cpp", "#include \"game/world/World.h\"\n#include <game/ui/Screen.h>\n");  // closes ui -> ads -> ui
  Write("world/World.h", "#include \"../ui/Screen.h\"\n");                                // hides a climb
  Write("shop/Shop.h", "#pragma once\n");                                                 // no floor

  const std::vector<std::string> problems = Problems();
  // The relative include is reported once, as a path, and makes no edge between folders: with one,
  // world -> ui would be listed as a climb from 2 to 3 as well.
  const std::vector<std::string> expected = {
      "world/World.h:1 includes \"../ui/Screen.h\": a relative path out of its folder; name the folder "
      "(game/<folder>/...)",
      "save/Save.cpp:3 includes \"game/world/World.h\": save (floor 1) includes world, a higher floor (2)",
      "a circle of folders: ads -> ui -> ads (ads/Ad.cpp:2 includes \"game/ui/Screen.h\"; ui/Screen.cpp:1 includes "
      "\"game/ads/Ad.h\")",
      "the folder shop has no floor in the plan",
  };
  EXPECT_EQ(problems, expected) << Lines(problems);
}

// audio -> world is the one climb, from 1 to 2. world -> save goes down and save -> audio stays on
// floor 1, so it takes the circle check to object to the way they join up.
TEST_F(BadTreeTest, ACircleAcrossFloorsIsReportedBesideTheClimbThatClosesIt) {
  Write("save/Save.h", "#include \"game/audio/Audio.h\"\n");
  Write("audio/Audio.h", "#include \"game/world/World.h\"\n");
  Write("world/World.h", "#include \"game/save/Save.h\"\n");

  const std::vector<std::string> problems = Problems();
  const std::vector<std::string> expected = {
      "audio/Audio.h:1 includes \"game/world/World.h\": audio (floor 1) includes world, a higher floor (2)",
      "a circle of folders: audio -> world -> save -> audio (audio/Audio.h:1 includes \"game/world/World.h\"; "
      "world/World.h:1 includes \"game/save/Save.h\"; save/Save.h:1 includes \"game/audio/Audio.h\")",
  };
  EXPECT_EQ(problems, expected) << Lines(problems);
}

}  // namespace
