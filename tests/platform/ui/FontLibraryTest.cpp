/*
 * Checks how FontLibrary finds, shares and closes fonts, first with real font files and then with
 * a rasteriser that just takes notes. FontLibrary gets its rasteriser from a starter function set
 * for the whole process, so FontRasteriserTest puts the SDL one back after each test.
 * NotingRasteriser and its fonts write to one shared log that outlives them, which lets a test
 * compare the openings and the order of closing once the library is gone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/LogStream.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/sdl/SdlFontRasteriser.h"

namespace {

using engine::FontLibrary;

TEST(FontLibraryTest, AMissingFontIsStoodInForByTheDefaultWhichIsOpenedAndClosedOnce) {
  engine::Font::Coverage coverage;
  {
    FontLibrary fonts;
    // The missing font is asked for first, so the library has to open the default by itself; the
    // direct request after it must then find that same font.
    engine::Font* fallback = fonts.Get("fonts/NoSuchFont.ttf", false, 20);
    engine::Font* standard = fonts.Get(FontLibrary::kDefaultFont, false, 20);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(fallback, standard);
    EXPECT_EQ(fonts.OpenFontCount(), 1) << "one font open; the missing one only points at it";
    EXPECT_EQ(fonts.Get("fonts/NoSuchFont.ttf", false, 20), standard) << "reported and looked up once";

    EXPECT_GT(standard->Ascent(), 0);
    EXPECT_GE(standard->LineSkip(), standard->Ascent());
    EXPECT_GT(standard->Width("Honey"), standard->Width("H"));
    ASSERT_TRUE(standard->Render("Honey", coverage));
    EXPECT_EQ(coverage.width, standard->Width("Honey"));
    // One byte per pixel, with no padding at the ends of the rows.
    EXPECT_EQ(coverage.alpha.size(), static_cast<size_t>(coverage.width * coverage.height));
    int inked = 0;
    for (std::uint8_t a : coverage.alpha) inked += a > 0;
    EXPECT_GT(inked, 0) << "the letters leave coverage";
  }  // closing the library closes each font once (a second close would be a double free)
}

// A rasteriser that notes what it is asked to open; its fonts check, when closed, that
// it is still there (a font closed after its rasteriser stopped is a crash in SDL_ttf).
class NotingRasteriser final : public engine::FontRasteriser {
 public:
  struct Opening {
    std::string file;
    int pixelSize;
    bool embolden;
    // Lets the test compare whole lists of openings with EXPECT_EQ.
    bool operator==(const Opening&) const = default;
  };
  // Held by shared pointers from the test, the rasteriser and its fonts, so a font closed too late
  // can still read `running` and be counted.
  struct Log {
    std::vector<Opening> openings;
    int fontsClosedLate = 0;
    bool running = false;
  };

  explicit NotingRasteriser(std::shared_ptr<Log> log) : _log(std::move(log)) { _log->running = true; }
  ~NotingRasteriser() override { _log->running = false; }

  std::unique_ptr<engine::Font> OpenFont(const std::string& path, int pixelSize, bool embolden,
                                         std::string& error) override {
    // The real files are looked up, so which faces exist decides what the library falls back to. A
    // failed attempt is not noted.
    if (!std::filesystem::exists(path)) {
      error = "no such file";
      return nullptr;
    }
    // The folder is left out, as it depends on where the assets lie.
    _log->openings.push_back({std::filesystem::path(path).filename().string(), pixelSize, embolden});
    return std::make_unique<NotedFont>(_log);
  }

 private:
  class NotedFont final : public engine::Font {
   public:
    explicit NotedFont(std::shared_ptr<Log> log) : _log(std::move(log)) {}
    ~NotedFont() override { _log->fontsClosedLate += _log->running ? 0 : 1; }
    int Ascent() const override { return 8; }
    int LineSkip() const override { return 12; }
    int Width(const char*) const override { return 0; }
    bool Render(const char*, Coverage&) const override { return false; }

   private:
    std::shared_ptr<Log> _log;
  };

  std::shared_ptr<Log> _log;
};

class FontRasteriserTest : public ::testing::Test {
 protected:
  // The starter is static and would otherwise carry over into later tests.
  void TearDown() override { FontLibrary::SetRasteriserStarter(&engine::SdlFontRasteriser::Start); }
};

TEST_F(FontRasteriserTest, TheLibraryOpensEveryFaceThroughTheInstalledRasteriserAndClosesThemBeforeIt) {
  auto log = std::make_shared<NotingRasteriser::Log>();
  FontLibrary::SetRasteriserStarter([log](std::string&) { return std::make_unique<NotingRasteriser>(log); });
  {
    FontLibrary fonts;
    ASSERT_NE(fonts.Get("fonts/Quicksand-Bold.ttf", false, 30), nullptr);
    ASSERT_NE(fonts.Get(FontLibrary::kDefaultFont, true, 14), nullptr);
    ASSERT_NE(fonts.Get("fonts/Quicksand-Bold.ttf", true, 30), nullptr);  // no bold file beside it
    ASSERT_NE(fonts.Get("fonts/Missing.ttf", false, 30), nullptr);
  }
  // In order: the plain face; the default in bold, which has a bold file and needs no emboldening;
  // a face without a bold file, thickened instead; and the missing face, for which the regular
  // default is opened at the size asked for, 30.
  const std::vector<NotingRasteriser::Opening> expected{{"Quicksand-Bold.ttf", 30, false},
                                                        {"DejaVuSans-Bold.ttf", 14, false},
                                                        {"Quicksand-Bold.ttf", 30, true},
                                                        {"DejaVuSans.ttf", 30, false}};
  EXPECT_EQ(log->openings, expected);
  // The library's scope has ended, so its rasteriser must be gone, and the next check shows that
  // the fonts went first.
  EXPECT_FALSE(log->running);
  EXPECT_EQ(log->fontsClosedLate, 0);
}

TEST_F(FontRasteriserTest, WithoutARasteriserLabelsDrawNothingAndTheReasonIsLogged) {
  std::vector<std::string> errors;
  const int token = engine::LogStream::Subscribe([&](engine::LogType type, std::string_view message, std::string_view) {
    if (type == engine::LogType::Error) errors.emplace_back(message);
  });
  // The starter fails with a reason of its own here; further down there is no starter at all. Each
  // case uses a fresh library, so each has to try to start a rasteriser.
  FontLibrary::SetRasteriserStarter([](std::string& error) -> std::unique_ptr<engine::FontRasteriser> {
    error = "no glyphs today";
    return nullptr;
  });
  { EXPECT_EQ(FontLibrary().Get(FontLibrary::kDefaultFont, false, 20), nullptr); }
  FontLibrary::SetRasteriserStarter(nullptr);
  { EXPECT_EQ(FontLibrary().Get(FontLibrary::kDefaultFont, false, 20), nullptr); }
  engine::LogStream::Unsubscribe(token);
  // One error for each of the two libraries; the size is asserted because both entries are read
  // next.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("no glyphs today"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("installed no font rasteriser"), std::string::npos) << errors[1];
}

}  // namespace
