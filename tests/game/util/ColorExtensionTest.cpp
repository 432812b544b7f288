/*
 * Checks ColorExtension's named colours and its conversions between colours, byte values and hex
 * text. Most cases are tables run through ExpectColor, which compares the four channels separately
 * and names the failing case.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/util/ColorExtension.h"

namespace {

using engine::Color;
using game::ColorExtension;

void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
  EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
  EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
  EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
  EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

TEST(ColorExtensionTest, NamedColoursHaveTheWebValues) {
  struct Case {
    const char* name;
    Color colour;
    const char* hex;
  };
  // Green is the web's half-bright 008000, while full green FF is called Lime; mixing up the two
  // is an easy mistake.
  const Case cases[] = {
      {"White", ColorExtension::White, "FFFFFFFF"},
      {"Red", ColorExtension::Red, "FF0000FF"},
      {"AliceBlue", ColorExtension::AliceBlue, "F0F8FFFF"},
      {"Gray", ColorExtension::Gray, "808080FF"},
      {"Green", ColorExtension::Green, "008000FF"},
      {"Lime", ColorExtension::Lime, "00FF00FF"},
      {"LightGoldenodYellow", ColorExtension::LightGoldenodYellow, "FAFAD2FF"},
      {"Olivedrab", ColorExtension::Olivedrab, "6B8E23FF"},
      {"PaleVioletred", ColorExtension::PaleVioletred, "DB7093FF"},
      {"YellowGreen", ColorExtension::YellowGreen, "9ACD32FF"},
  };
  for (const Case& c : cases) {
    // Each row is checked in both directions. Text written by ColorToHex has eight upper-case
    // digits with alpha last, even for an opaque colour.
    EXPECT_EQ(ColorExtension::ColorToHex(c.colour), c.hex) << c.name;
    ExpectColor(ColorExtension::HexToColor(c.hex), c.colour, c.name);
  }
}

TEST(ColorExtensionTest, RgbAndAlpha) {
  ExpectColor(ColorExtension::RGBToColor(31, 36, 40), {31 / 255.0f, 36 / 255.0f, 40 / 255.0f, 1.0f}, "rgb");
  // 51 / 255 = 0.2, and the fourth argument is already a fraction, not a byte.
  ExpectColor(ColorExtension::RGBToColor(255, 0, 51, 0.25f), {1.0f, 0.0f, 0.2f, 0.25f}, "rgba");
  ExpectColor(ColorExtension::WithAlpha(ColorExtension::Navy, 0.5f), {0.0f, 0.0f, 128 / 255.0f, 0.5f}, "alpha");
}

TEST(ColorExtensionTest, HexToColorReadsEveryHtmlForm) {
  const Color month{31 / 255.0f, 36 / 255.0f, 40 / 255.0f, 1.0f};
  struct Case {
    const char* text;
    Color expected;
  };
  // Without alpha digits the colour is opaque. In the short forms each digit is doubled: A becomes
  // AA = 170 and 8 becomes 88 = 136.
  const Case cases[] = {
      {"1F2428", month},
      {"#1F2428", month},
      {"#1f2428", month},
      {"1F242880", month.WithAlpha(128 / 255.0f)},
      {"F0A", {1.0f, 0.0f, 170 / 255.0f, 1.0f}},
      {"#F0A8", {1.0f, 0.0f, 170 / 255.0f, 136 / 255.0f}},
  };
  for (const Case& c : cases) ExpectColor(ColorExtension::HexToColor(c.text), c.expected, c.text);
}

TEST(ColorExtensionTest, HexToColorGivesClearForTextThatDoesNotParse) {
  // These fail by length (5 or 10 digits), by a character that is no hex digit, or by a '#' that
  // is repeated or not in front.
  for (const char* text : {"zz", "", "#", "12345", "1F242G", "1F2428FF00", "12#345", "#1F 428", "##1F2428"})
    ExpectColor(ColorExtension::HexToColor(text), {0, 0, 0, 0}, text);
}

TEST(ColorExtensionTest, ColorToHexRoundsHalvesToEvenAndClamps) {
  // 0.5 * 255 = 127.5 -> 128 (even); 2.5 / 255 * 255 = 2.5 -> 2 (even).
  EXPECT_EQ(ColorExtension::ColorToHex({0.5f, 2.5f / 255.0f, 0.0f, 1.0f}),
            "8002"
            "00FF");
  // 1.5 is clamped to FF and -0.2 to 00, while 0.999 * 255 = 254.745 rounds up to FF.
  EXPECT_EQ(ColorExtension::ColorToHex({1.5f, -0.2f, 0.999f, 0.0f}), "FF00FF00");
}

}  // namespace
