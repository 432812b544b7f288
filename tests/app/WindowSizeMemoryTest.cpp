#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/WindowSizeMemory.h"
#include "platform/core/LogStream.h"
#include "support/ScratchFolder.h"

namespace {

using app::WindowSizeMemory;

// The window opens as the player left it; a file that holds no size is told about once
// and the window opens at its first size, the file left as it was.
TEST(WindowSizeMemoryTest, TheWindowsSizeIsKeptAndABrokenFileIsToldAndLeftAlone) {
  const std::filesystem::path folder = testing_support::ScratchFolder("window-size");
  EXPECT_FALSE(WindowSizeMemory::Load(folder)) << "no file yet";
  ASSERT_TRUE(WindowSizeMemory::Save(folder, {700, 900}));
  const auto kept = WindowSizeMemory::Load(folder);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width, 700);
  EXPECT_EQ(kept->height, 900);

  std::vector<std::string> warnings;
  const int token = engine::LogStream::Subscribe([&](engine::LogType type, std::string_view message, std::string_view) {
    if (type == engine::LogType::Warning) warnings.emplace_back(message);
  });
  for (const char* broken : {"not json", R"({"width": 700})", R"({"width": 0, "height": 900})",
                             R"({"width": 700, "height": 99999})", R"({"width": "700", "height": 900})", "[]"}) {
    SCOPED_TRACE(broken);
    warnings.clear();
    std::ofstream(folder / WindowSizeMemory::kFileName, std::ios::trunc) << broken;
    EXPECT_FALSE(WindowSizeMemory::Load(folder));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(WindowSizeMemory::kFileName), std::string::npos) << warnings[0];
    std::ifstream in(folder / WindowSizeMemory::kFileName);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken) << "the file is left as it was";
  }
  engine::LogStream::Unsubscribe(token);
}

}  // namespace
