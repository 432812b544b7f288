/*
 * Feeds marked-up strings to the rich text parser and compares the styled runs or plain text that
 * come back. Most checks are rows of a table: a source string beside the runs it should give,
 * which ExpectRuns parses at a label size of 10 and compares one by one. The rest strip tags,
 * switch tag reading off, or push noise and very long input through the same parser.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RichText.h"

namespace {

using engine::Color;
using engine::RichText;
using engine::RichTextRun;

// One expected run: its text, colour (or none), boldness and size (0: the label's).
struct Run {
  // The defaults describe an unstyled run, so a row spells out just what differs: {"b", false, {},
  // false, 5} is uncoloured, not bold and of size 5.
  Run(const char* text_, bool hasColor_ = false, Color color_ = {}, bool bold_ = false, float size_ = 0)
      : text(text_), hasColor(hasColor_), color(color_), bold(bold_), size(size_) {}
  std::string text;
  bool hasColor;
  Color color;
  bool bold;
  float size;
};

struct Case {
  const char* source;
  std::vector<Run> runs;
};

// 199 is 0xC7, so this equals the tag colour #FFC700.
const Color kGold{1.0f, 199 / 255.0f, 0.0f, 1.0f};

// The size of 10 passed to Parse is what relative sizes are worked out from: 50% gives 5 and +2
// gives 12.
void ExpectRuns(const Case& c) {
  std::vector<RichTextRun> runs;
  RichText::Parse(c.source, 10.0f, runs);
  // A wrong count leaves this function at once, so the loop below can't index past the shorter
  // list; the caller still goes on to its next row.
  ASSERT_EQ(c.runs.size(), runs.size()) << c.source;
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(c.runs[i].text, runs[i].text) << c.source << " run " << i;
    EXPECT_EQ(c.runs[i].hasColor, runs[i].hasColor) << c.source << " run " << i;
    // A run without a colour of its own has its colour value left unchecked. The tolerance is
    // finer than one 8-bit step, which is about 0.0039.
    if (c.runs[i].hasColor) {
      EXPECT_NEAR(c.runs[i].color.r, runs[i].color.r, 1e-3f) << c.source << " run " << i;
      EXPECT_NEAR(c.runs[i].color.g, runs[i].color.g, 1e-3f) << c.source << " run " << i;
      EXPECT_NEAR(c.runs[i].color.b, runs[i].color.b, 1e-3f) << c.source << " run " << i;
      EXPECT_NEAR(c.runs[i].color.a, runs[i].color.a, 1e-3f) << c.source << " run " << i;
    }
    EXPECT_EQ(c.runs[i].bold, runs[i].bold) << c.source << " run " << i;
    EXPECT_FLOAT_EQ(c.runs[i].size, runs[i].size) << c.source << " run " << i;
  }
}

// Closing a colour brings back the one around it, and tags left open hold to the end of the text,
// as in the "OS: Linux" row.
TEST(RichTextTest, TheTagsOfTheGameBecomeStyledRuns) {
  const std::vector<Case> cases{
      {"plain", {{"plain"}}},
      {"Would you like to <#FF0000FF>exit the game</color>?",
       {{"Would you like to "}, {"exit the game", true, {1, 0, 0, 1}}, {"?"}}},
      {"View this ad to receive <#FFC700FF>50 coins</color>?",
       {{"View this ad to receive "}, {"50 coins", true, kGold}, {"?"}}},
      {"Hit <color=green>2</color> <color=#FFC700>hives</color>!",
       {{"Hit "}, {"2", true, {0, 1, 0, 1}}, {" "}, {"hives", true, kGold}, {"!"}}},
      {"<#5BF96F80>half</color>", {{"half", true, {0x5B / 255.0f, 0xF9 / 255.0f, 0x6F / 255.0f, 0x80 / 255.0f}}}},
      {"<b>FPS: 60</b>", {{"FPS: 60", false, {}, true}}},
      {"<b><#C3C3C3FF><size=4.5>OS: Linux",
       {{"OS: Linux", true, {0xC3 / 255.0f, 0xC3 / 255.0f, 0xC3 / 255.0f, 1}, true, 4.5f}}},
      {"a<size=50%>b</size>c<size=+2>d", {{"a"}, {"b", false, {}, false, 5}, {"c"}, {"d", false, {}, false, 12}}},
      {"<color=red>outer <color=blue>inner</color> outer</color>",
       {{"outer ", true, {1, 0, 0, 1}}, {"inner", true, {0, 0, 1, 1}}, {" outer", true, {1, 0, 0, 1}}}},
  };
  for (const Case& c : cases) ExpectRuns(c);
}

// A tag that can't be read stays in the text letter for letter, and so does its closing tag, since
// nothing was opened for it to close. The last row is the exception: an unclosed but valid <b>
// still counts.
TEST(RichTextTest, MalformedTagsAreDrawnAsText) {
  const std::vector<Case> cases{
      {"a < b and c > d", {{"a < b and c > d"}}},
      {"<color=nonsense>x</color>", {{"<color=nonsense>x</color>"}}},
      {"<#12345>odd digits</color>", {{"<#12345>odd digits</color>"}}},
      {"<#GGHHIIJJ>not hex", {{"<#GGHHIIJJ>not hex"}}},
      {"no open</b> tag", {{"no open</b> tag"}}},
      {"<size=abc>x", {{"<size=abc>x"}}},
      {"<size=-20>x", {{"<size=-20>x"}}},
      {"<unknown>x", {{"<unknown>x"}}},
      {"cut off <#FF0000", {{"cut off <#FF0000"}}},
      {"<<b>bold</b>", {{"<"}, {"bold", false, {}, true}}},
      {"<>", {{"<>"}}},
      {"<b>never closed", {{"never closed", false, {}, true}}},
  };
  for (const Case& c : cases) ExpectRuns(c);
}

TEST(RichTextTest, StrippingLeavesWhatThePlayerReads) {
  EXPECT_EQ("Would you like to exit the game?",
            RichText::StripTags("Would you like to <#FF0000FF>exit the game</color>?"));
  EXPECT_EQ("1 < 2", RichText::StripTags("1 < 2"));
}

TEST(RichTextTest, WithoutRichTextTagsStayText) {
  std::vector<RichTextRun> runs;
  // The last argument turns tag reading off, so the source comes back whole as a single run.
  RichText::Parse("<b>typed</b>", 10, runs, false);
  ASSERT_EQ(1u, runs.size());
  EXPECT_EQ("<b>typed</b>", runs[0].text);
  EXPECT_FALSE(runs[0].bold);
}

TEST(RichTextTest, ArbitraryBytesNeverBreakTheParser) {
  std::string noise;
  // 7919 is odd, so 256 steps in a row pass through every byte value once, zero and '<' included.
  for (int i = 0; i < 4000; ++i) noise.push_back(static_cast<char>((i * 7919 + 13) % 256));
  noise += "<#FF0000FF><<>></color></size></b><size=><color=><#>";
  std::vector<RichTextRun> runs;
  RichText::Parse(noise, 10, runs);
  size_t total = 0;
  for (const RichTextRun& run : runs) total += run.text.size();
  // Tags may be taken out of the text, but nothing may be added to it.
  EXPECT_LE(total, noise.size());
  EXPECT_GT(total, 0u);
}

}  // namespace

namespace {

// A text of nothing but "<" (or of unclosed tags) is read once: lone "<" stay text.
TEST(RichTextLinearTest, ManyOpeningBracketsAreText) {
  // No time is measured here. A parser that searched the rest of the text again for each bracket
  // would need about 20 billion steps on the first row, and the run would seem to hang.
  const struct {
    const char* what;
    std::string text;
    std::string plain;
  } cases[] = {
      {"only <", std::string(200000, '<'), std::string(200000, '<')},
      {"< then one tag at the end", std::string(100000, '<') + "<b>x", std::string(100000, '<') + "x"},
      {"unclosed tags",
       [] {
         std::string t;
         // No '>' ever follows, so all 100,000 characters have to come back unchanged.
         for (int i = 0; i < 50000; ++i) t += "<b";
         return t;
       }(),
       [] {
         std::string t;
         for (int i = 0; i < 50000; ++i) t += "<b";
         return t;
       }()},
      {"tags between", "a<b>b</b><<c>", "ab<<c>"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::RichText::StripTags(c.text), c.plain) << c.what;
}

}  // namespace
