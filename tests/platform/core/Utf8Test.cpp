/*
 * Checks that Sanitize keeps valid UTF-8 unchanged and swaps broken bytes for U+FFFD, using a
 * table of inputs and expected results.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Utf8.h"

namespace {

// Each broken stretch becomes one U+FFFD, and what follows it is read afresh.
TEST(Utf8Test, BrokenSequencesBecomeReplacementCharacters) {
  // The number of replacements matters: E2 82 is a valid start cut short and gives one, whereas ED
  // cannot be followed by A0, so ED A0 80 gives three.
  const struct {
    const char* what;
    std::string bytes;
    std::string expected;
  } cases[] = {
      {"plain and multi-byte text", "Bee \xC3\xA9t\xC3\xA9 \xF0\x9F\x90\x9D", "Bee \u00E9t\u00E9 \U0001F41D"},
      {"a surrogate", "a\xED\xA0\x80z", "a\uFFFD\uFFFD\uFFFDz"},
      {"past U+10FFFF", "\xF7\xBF\xBF\xBF", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"overlong slash", "\xC0\xAF", "\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
      {"a lone follower", "\x80", "\uFFFD"},
      {"cut short at the end", "ok\xE2\x82", "ok\uFFFD"},
      {"cut short by a letter", "\xE2\x82x", "\uFFFDx"},
      {"the largest character", "\xF4\x8F\xBF\xBF", "\U0010FFFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::Utf8::Sanitize(c.bytes), c.expected) << c.what;
}

}  // namespace
