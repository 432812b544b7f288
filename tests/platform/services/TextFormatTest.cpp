/*
 * Checks how numbers, titles, dates and times turn into text, mostly by tables of input and
 * expected output. Number tests hand over a culture, which holds the separator, the group size and
 * the minus sign, so they do not depend on the machine. One test changes the current culture
 * shared by the process and puts the old one back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "platform/services/TextFormat.h"

namespace {

using engine::TextFormat;

TEST(TextFormatTest, NumbersAreGroupedInThousandsWithoutDecimals) {
  const TextFormat::NumberCulture invariant;
  struct Case {
    int64_t value;
    const char* text;
  };
  // -999 must not gain a separator after its sign. The smallest int64_t has no positive
  // counterpart, so code that simply negates it would overflow.
  const std::vector<Case> cases = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {1234567, "1,234,567"},
      {-1000, "-1,000"},
      {-999, "-999"},
      {100000, "100,000"},
      {2147483647, "2,147,483,647"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextFormat::Number(c.value, invariant), c.text) << c.value;
}

TEST(TextFormatTest, FractionsRoundHalvesAwayFromZero) {
  const TextFormat::NumberCulture invariant;
  EXPECT_EQ(TextFormat::Number(2.5, invariant), "3");
  EXPECT_EQ(TextFormat::Number(-2.5, invariant), "-3");
  EXPECT_EQ(TextFormat::Number(1234.49, invariant), "1,234");
  EXPECT_EQ(TextFormat::Number(-0.4, invariant), "0") << "no negative zero";
  // Rounding comes before grouping: the result gains a digit and with it a second separator.
  EXPECT_EQ(TextFormat::Number(999999.5, invariant), "1,000,000");
}

TEST(TextFormatTest, OtherCulturesUseTheirOwnSeparator) {
  EXPECT_EQ(TextFormat::Number(int64_t{1234567}, TextFormat::NumberCulture{".", 3, "-"}), "1.234.567");
  // This separator takes three bytes in UTF-8, so a separator cannot be treated as one char.
  EXPECT_EQ(TextFormat::Number(int64_t{1234567}, TextFormat::NumberCulture{"\u202f", 3, "-"}), "1\u202f234\u202f567");
  // The current culture is what "{0:n0}" uses; it can be set for a run.
  const TextFormat::NumberCulture previous = TextFormat::CurrentCulture();
  TextFormat::SetCurrentCulture({"'", 3, "-"});
  EXPECT_EQ(TextFormat::Number(int64_t{-1500}), "-1'500");
  TextFormat::SetCurrentCulture(previous);
}

TEST(TextFormatTest, TitleCaseCapitalisesWordsAndKeepsAcronyms) {
  struct Case {
    const char* text;
    const char* title;
  };
  // A word wholly in capitals is kept, while "tHE" is lowered first. A hyphen starts a new word
  // but an apostrophe does not, and a word that begins with a digit keeps its small letters, as in
  // "2nd".
  const std::vector<Case> cases = {
      {"honey flick", "Honey Flick"},
      {"tHE bEE keeper", "The Bee Keeper"},
      {"the HIVE keeper's bees", "The HIVE Keeper's Bees"},
      {"  two  spaces ", "  Two  Spaces "},
      {"red-bee bomb", "Red-Bee Bomb"},
      {"level 2nd", "Level 2nd"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextFormat::TitleCase(c.text), c.title) << c.text;
}

TEST(TextFormatTest, LocalDateAndTimeNameTheMoment) {
  std::tm moment{};
  // tm_year counts from 1900 and tm_mon from 0, so 11 below is December.
  moment.tm_year = 2026 - 1900;
  moment.tm_mon = 11;
  moment.tm_mday = 23;
  moment.tm_hour = 14;
  moment.tm_min = 5;
  moment.tm_sec = 9;
  // Lets mktime work out whether summer time applies. It reads the fields as local time, so the
  // expected digits hold in any time zone.
  moment.tm_isdst = -1;
  const std::time_t when = std::mktime(&moment);
  const std::string dateTime = TextFormat::LocalDateTime(when);
  // Looks just for the day and, below, the minute with its leading zero, leaving the layout open.
  EXPECT_NE(dateTime.find("23"), std::string::npos) << dateTime;
  EXPECT_NE(dateTime.find("05"), std::string::npos) << dateTime;
  EXPECT_EQ(dateTime, TextFormat::LocalDate(when) + " " + TextFormat::LocalTime(when));
}

}  // namespace
