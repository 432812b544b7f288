#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/render/SvgImage.h"
#include "platform/render/SvgSize.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

struct RootCase {
  const char* what;
  const char* text;
  bool declared;  // whether the root alone tells the size
};

// Whatever the root alone tells must be the size the full parse finds: a sprite laid out
// by one and drawn by the other would otherwise be stretched. What it cannot tell, it
// leaves to the full parse.
TEST(SvgSizeTest, TheRootTellsThePixelSizeTheFullParseFindsOrNothing) {
  const RootCase cases[] = {
      {"plain numbers", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="72"/>)", true},
      {"pixels and fractions", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10.5px" height="20px"/>)", true},
      {"a view box of another size",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="1400" viewBox="0 -160 600 1400"/>)", true},
      {"a declaration and a comment first",
       "<?xml version=\"1.0\"?>\n<!-- art -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"4\"/>",
       true},
      {"a prefixed root", R"(<s:svg xmlns:s="http://www.w3.org/2000/svg" width="30" height="40"/>)", true},
      {"millimetres", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="5mm"/>)", false},
      {"percentages", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="50%" viewBox="0 0 4 2"/>)",
       false},
      {"only a view box", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 30"/>)", false},
      {"a zero width", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="30" viewBox="0 0 6 3"/>)", false},
      {"spaces around", R"(<svg xmlns="http://www.w3.org/2000/svg" width=" 60" height="30 " viewBox="0 0 6 3"/>)",
       false},
      {"not an SVG", R"(<html width="10" height="10"/>)", false},
      {"a root never closed", R"(<svg width="10" height="10")", false},
      {"no text", "", false},
  };
  const fs::path folder = testing_support::ScratchFolder("hf-svg-size");
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder / "picture.svg";
    std::ofstream(file, std::ios::trunc) << c.text;
    const std::optional<engine::Vector2> declared = engine::SvgSize::ReadDeclared(file);
    ASSERT_EQ(c.declared, declared.has_value());
    EXPECT_EQ(declared, engine::SvgSize::ReadThroughDeclared(file)) << "a short file is read whole either way";
    if (!declared) continue;
    std::string error;
    const std::unique_ptr<engine::SvgImage> parsed = engine::SvgImage::Load(file, error);
    ASSERT_NE(nullptr, parsed) << error;
    EXPECT_EQ(parsed->Size(), *declared);
  }
  EXPECT_FALSE(engine::SvgSize::ReadDeclared(folder / "missing.svg"));
  EXPECT_FALSE(engine::SvgSize::ReadThroughDeclared(folder / "missing.svg"));
  fs::remove_all(folder);
}

// Reading through checks the whole file; reading to the root stops there, so a long file
// torn past its root still tells its size (the full parse names it when it is drawn).
TEST(SvgSizeTest, ReadingThroughFindsWhatIsBrokenPastTheRoot) {
  const fs::path folder = testing_support::ScratchFolder("hf-svg-size-through");
  const std::string root = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)";
  const std::string padding = "<!--" + std::string(20000, 'x') + "-->";
  const fs::path whole = folder / "whole.svg", torn = folder / "torn.svg";
  std::ofstream(whole) << root << padding << R"(<rect width="40" height="20"/></svg>)";
  std::ofstream(torn) << root << padding << "<rect width=";

  EXPECT_EQ(engine::Vector2(40, 20), engine::SvgSize::ReadThroughDeclared(whole));
  EXPECT_EQ(engine::Vector2(40, 20), engine::SvgSize::ReadDeclared(torn));
  EXPECT_FALSE(engine::SvgSize::ReadThroughDeclared(torn));
  fs::remove_all(folder);
}

}  // namespace
