/*
 * Checks StringExtension's helpers for stripping characters, cutting text at a separator and
 * testing for emptiness.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/util/StringExtension.h"

namespace {

using game::StringExtension;

TEST(StringExtensionTest, RemoveWhiteSpacesTakesOutEveryKindOfSpace) {
  EXPECT_EQ(StringExtension::RemoveWhiteSpaces("  Honey \t Flick\r\n 2 0 2 6 "), "HoneyFlick2026");
  EXPECT_EQ(StringExtension::RemoveWhiteSpaces("19\u00A099\u3000\u2009!"), "1999!");
  // Other characters that share a lead byte with a space stay.
  EXPECT_EQ(StringExtension::RemoveWhiteSpaces("caf\u00E9 \u2013 \u00A9"), "caf\u00E9\u2013\u00A9");
  EXPECT_EQ(StringExtension::RemoveWhiteSpaces(""), "");
}

TEST(StringExtensionTest, RemoveSpecialCharactersKeepsSpaces) {
  EXPECT_EQ(StringExtension::RemoveSpecialCharacters("a\tb\r\nc d"), "abc d");
}

TEST(StringExtensionTest, RemoveEverythingAfterFirstAndLast) {
  struct Case {
    const char* text;
    const char* cut;
    const char* first;
    const char* last;
  };
  // The separator itself is kept: in "x--y--z" the first match is at 1, so 1 + 2 = 3 characters
  // remain. Only the first-match cut treats index 0 like no match.
  const Case cases[] = {
      {"a/b/c", "/", "a/", "a/b/"},
      {"/a/b", "/", "/a/b", "/a/"},  // a first match at index 0 leaves the text whole
      {"abc", "/", "abc", "abc"},    // no match
      {"x--y--z", "--", "x--", "x--y--"},
      {"", "/", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringExtension::RemoveEverythingAfterFirst(c.text, c.cut), c.first) << c.text;
    EXPECT_EQ(StringExtension::RemoveEverythingAfterLast(c.text, c.cut), c.last) << c.text;
  }
}

TEST(StringExtensionTest, IsNullOrEmpty) {
  const std::string empty;
  const std::string word = "bee";
  // The casts pick the overload, since a bare nullptr would fit both pointer types.
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(&empty));
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(""));
  EXPECT_FALSE(StringExtension::IsNullOrEmpty(&word));
  EXPECT_FALSE(StringExtension::IsNullOrEmpty(word));
  EXPECT_FALSE(StringExtension::IsNullOrEmpty(" "));
}

}  // namespace
