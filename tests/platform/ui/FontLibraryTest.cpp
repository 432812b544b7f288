/*
 * Asks the font library for a missing font and for the default one, and checks that both requests
 * share a single open font which can measure and render text.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/ui/FontLibrary.h"

namespace {

using engine::FontLibrary;

TEST(FontLibraryTest, AMissingFontIsStoodInForByTheDefaultWhichIsOpenedAndClosedOnce) {
  engine::Font::Coverage coverage;
  {
    FontLibrary fonts;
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
    // Coverage holds one alpha byte per pixel with no row padding, so its size is exactly width
    // times height.
    EXPECT_EQ(coverage.alpha.size(), static_cast<size_t>(coverage.width * coverage.height));
    int inked = 0;
    // Counts pixels with any alpha, since a correctly sized but blank bitmap would pass the checks
    // above.
    for (std::uint8_t a : coverage.alpha) inked += a > 0;
    EXPECT_GT(inked, 0) << "the letters leave coverage";
  }  // closing the library closes each font once (a second close would be a double free)
}

}  // namespace
