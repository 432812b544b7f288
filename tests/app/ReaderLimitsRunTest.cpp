#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "HoneyflickRun.h"

namespace {

namespace fs = std::filesystem;

class ReaderLimitsRunTest : public app_test::HoneyflickRunTest {
 protected:
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::trunc | std::ios::binary) << text;
  }
  // A value nested `levels` deep, such as [[[[]]]].
  static std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }
};

// A designer file nested past the limit, or with a byte that is not UTF-8, is refused
// with its file, line and column, by the game (exit 1, no crash) and by validate-data
// alike; a byte-order mark is taken as the editor meant it. Each case changes one file of
// a copy of the shipped assets.
TEST_F(ReaderLimitsRunTest, ABrokenDesignerTextIsNamedByFileLineAndColumn) {
  const fs::path assets = CopyOfAssets();
  const struct {
    const char* what;
    std::string file, from, to;
    int exitCode;
    std::string message;
  } cases[] = {
      {"nested 20,000 deep", "scenes/Game.json", "{\n", "{\"about\": " + Nested(20000) + ",\n", 1,
       "scenes/Game.json: /: not valid JSON: line 1, column 266: lists and objects are nested more than 256 levels"},
      {"a template nested past the limit", "prefabs/Hive.json", "\"name\": \"Hive\"",
       "\"name\": \"Hive\", \"x\": " + Nested(257), 1, "prefabs/Hive.json: /: not valid JSON: line 2, column 279"},
      {"a Latin-1 byte", "prefabs/Hive.json", "\"_minHP\": 2", "\"_minHP\": \"\xE9\"", 1,
       "prefabs/Hive.json: /: not valid JSON: line 36, column 18: invalid UTF-8: the byte 0xE9"},
      {"a byte-order mark", "scenes/Game.json", "{\n", "\xEF\xBB\xBF{\n", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = assets / c.file;
    const std::string original = Read(file);
    Replace(file, c.from, c.to);
    const app_test::RunResult game =
        Run("--headless --scene Game --frames 3 --data-dir " + Path("data") + " --assets " + assets.string());
    const app_test::RunResult validate = Run("validate-data --assets " + assets.string());
    for (const app_test::RunResult* run : {&game, &validate}) {
      EXPECT_EQ(run->exitCode, c.exitCode) << run->output;
      EXPECT_NE(run->output.find(c.message), std::string::npos) << run->output;
    }
    Write(file, original);
  }
}

// A data table read by the game's loader names the place of its fault too, and the game
// plays on without it.
TEST_F(ReaderLimitsRunTest, ABrokenDataTableIsNamedByLineAndColumn) {
  const fs::path assets = CopyOfAssets();
  Write(assets / "data/sounds.json", "{\n  \"music\": \"caf\xE9\"\n}\n");
  const app_test::RunResult run =
      Run("--headless --scene Game --frames 3 --data-dir " + Path("data") + " --assets " + assets.string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("sounds.json is not valid JSON: line 2, column 16: invalid UTF-8: the byte 0xE9"),
            std::string::npos)
      << run.output;
}

}  // namespace
