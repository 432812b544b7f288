#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HoneyflickRun.h"

namespace {

namespace fs = std::filesystem;

// `honeyflick validate-store-links` run from a project's folder, the way a designer
// types it, on a project holding only what the command reads.
class ValidateStoreLinksRunTest : public app_test::HoneyflickRunTest {
 protected:
  // <_dir>/<folder>/assets with a game controller and the store table.
  fs::path Project(const std::string& folder) const {
    const fs::path assets = _dir / folder / "assets";
    fs::create_directories(assets / "scenes");
    fs::create_directories(assets / "data");
    std::ofstream(assets / "scenes/Game.json")
        << R"({"children": [{"name": "Game Controller", "components": [{"type": "GameController", "_appleID": 7}]}]})";
    std::ofstream(assets / "data/store.json")
        << R"({"androidStoreAddress": "https://play.example", "iOSStoreAddress": "https://apps.example",)"
        << R"( "packagePrefix": "com.maker."})";
    return _dir / folder;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// However the asset folder is written, the package name is the project folder's.
TEST_F(ValidateStoreLinksRunTest, ARelativeAssetsFolderGivesTheProjectsPackageName) {
  const fs::path project = Project("Honey-Flick");
  for (const std::string& assets :
       std::vector<std::string>{"assets", "./assets", "assets/", (project / "assets").string()}) {
    const app_test::RunResult run = Run("validate-store-links --assets " + assets, "cd " + project.string() + "; ");
    EXPECT_EQ(run.exitCode, 0) << assets << "\n" << run.output;
    const auto controller =
        nlohmann::json::parse(Read(project / "assets/scenes/Game.json"))["children"][0]["components"][0];
    EXPECT_EQ(controller["_androidURL"], "https://play.example/store/apps/details?id=com.maker.honeyflick") << assets;
  }
}

// A folder name with nothing a package name may hold: the build error, exit 1, and the
// scene file as it was.
TEST_F(ValidateStoreLinksRunTest, NoPackageNameIsABuildErrorAndTheFileIsLeftAlone) {
  const fs::path project = Project("---");
  const std::string before = Read(project / "assets/scenes/Game.json");
  const app_test::RunResult run = Run("validate-store-links --assets assets", "cd " + project.string() + "; ");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("Build Error - Android package name is empty"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("androidURL:"), std::string::npos) << run.output;
  EXPECT_EQ(Read(project / "assets/scenes/Game.json"), before);
}

}  // namespace
