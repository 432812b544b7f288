#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/AssetPaths.h"
#include "platform/services/FileSystem.h"
#include "platform/services/JsonText.h"

namespace {

using engine::JsonText;
using Json = nlohmann::ordered_json;

// Equal as trees and in every detail nlohmann keeps: member order and the kind of each
// number (signed, unsigned or floating), which == passes over. Walked with a list of its
// own rather than by recursion, so the deeply nested texts fit the stack of a sanitizer
// build too.
void ExpectSameTree(const Json& fastRoot, const Json& referenceRoot) {
  struct Pair {
    const Json* fast;
    const Json* reference;
    std::string place;
  };
  std::vector<Pair> pending{{&fastRoot, &referenceRoot, ""}};
  while (!pending.empty()) {
    const Pair pair = std::move(pending.back());
    pending.pop_back();
    const Json& fast = *pair.fast;
    const Json& reference = *pair.reference;
    const std::string& place = pair.place;
    ASSERT_EQ(fast.type(), reference.type()) << "at " << place;
    if (fast.is_object()) {
      ASSERT_EQ(fast.size(), reference.size()) << "at " << place;
      auto mine = fast.items().begin();
      for (const auto& [key, value] : reference.items()) {
        ASSERT_EQ(mine.key(), key) << "at " << place;
        pending.push_back({&mine.value(), &value, place + "/" + key});
        ++mine;
      }
    } else if (fast.is_array()) {
      ASSERT_EQ(fast.size(), reference.size()) << "at " << place;
      for (size_t i = 0; i < fast.size(); ++i)
        pending.push_back({&fast[i], &reference[i], place + "/" + std::to_string(i)});
    } else {
      EXPECT_EQ(fast.dump(), reference.dump()) << "at " << place;
    }
  }
}

TEST(JsonTextTest, ReadsEveryTextAsNlohmannDoes) {
  const std::string deep = std::string(JsonText::kMaxDepth, '[') + std::string(JsonText::kMaxDepth, ']');
  const std::vector<std::string> texts = {
      R"({"name": "Hive", "children": [{"a": 1}, {"b": [1, 2, 3]}], "about": null, "on": true, "off": false})",
      R"({"z": 1, "a": 2, "m": 3})",
      R"({"key": 1, "other": 2, "key": 3})",
      R"([-0])",
      R"({"a": "-0", "b": -0.5, "c": -0e1, "d": -01})",
      R"([0, -0, 7, -7, 9223372036854775807, 9223372036854775808, 18446744073709551615, -9223372036854775808])",
      R"([18446744073709551616, -9223372036854775809, 1e400, -1e400])",
      R"([0.5, -0.0, 1.0, 1e2, 1E-7, 3.4028234663852886e38, 0.1, 2.2250738585072014e-308, 5e-324])",
      R"(["plain", "tab\tnew\nline", "quote \" slash \/ back \\", "é ü ß 蜂", ""])",
      R"(["\u00e9", "\ud83d\udc1d", "\\u not an escape"])",
      "\xEF\xBB\xBF{\"bom\": 1}",
      "  \n\t {\"spaced\" :\n [ 1 , 2 ] }  \n",
      deep,
      "",
      "   ",
      "{",
      R"({"a": 1,})",
      R"([1, 2] [3])",
      R"({"a": 01})",
      R"({"a": .5})",
      R"({"a": NaN})",
      R"({'a': 1})",
      "{\"a\": \"line\nbreak\"}",
      "{\"a\": \"\xC3\x28\"}",
      "{\"a\": \"\xC0\xAF\"}",
      "{\"a\": \"\xED\xA0\x80\"}",
      R"(["\ud800"])",
      R"(["\udc00"])",
      R"({"a": 1} // a comment)",
      std::string("{\"a\": 1}\0", 9),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 80));
    Json reference;
    std::string referenceError;
    try {
      reference = Json::parse(text);
    } catch (const Json::exception& error) {
      referenceError = error.what();
    }
    if (referenceError.empty()) {
      ExpectSameTree(JsonText::Parse(text), reference);
      ExpectSameTree(JsonText::ParseOrDiscard(text), reference);
    } else {
      EXPECT_TRUE(JsonText::ParseOrDiscard(text).is_discarded());
      std::string problem;
      EXPECT_FALSE(JsonText::TryParse(text, problem));
      EXPECT_NE(problem.find("line "), std::string::npos) << problem;
      EXPECT_THROW(JsonText::Parse(text), engine::JsonTextError) << "nlohmann refuses it: " << referenceError;
    }
  }
}

// Each fault is named where an editor shows it (lines and characters from 1, a
// byte-order mark not counted) with what is wrong there; nesting past the limit and
// invalid UTF-8 are refused before anything reads the tree.
TEST(JsonTextTest, NamesEachFaultByLineAndColumn) {
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    std::string text;
    size_t line, column;
    std::string problem;
  } cases[] = {
      {"{\n  \"a\": 1,\n  \"b\": \"caf\xE9\"\n}", 3, 12, "invalid UTF-8: the byte 0xE9"},
      {"[\"\xC0\xAF\"]", 1, 3, "invalid UTF-8: the byte 0xC0"},          // an overlong "/"
      {"[\"\xED\xA0\x80\"]", 1, 3, "invalid UTF-8: the byte 0xED"},      // a surrogate
      {"[\"\xF4\x90\x80\x80\"]", 1, 3, "invalid UTF-8: the byte 0xF4"},  // past U+10FFFF
      {"[\"\xE2\x82", 1, 3, "invalid UTF-8: the byte 0xE2"},             // cut off at the end
      {"[\"\x80\"]", 1, 3, "invalid UTF-8: the byte 0x80"},
      {bom + "{\n\"a\": tru}", 2, 9, "invalid literal"},
      {"[\"caf\xC3\xA9\" x]", 1, 9, "syntax error"},  // é is one character
      {"{\"a\": 1,}", 1, 9, "syntax error while parsing object key"},
      {"[1,\n 1e400]", 2, 2, "number overflow"},
      {"", 1, 1, "unexpected end of input"},
      {std::string(JsonText::kMaxDepth + 1, '['), 1, JsonText::kMaxDepth + 1, "nested more than 256 levels"},
      {"{\"children\": [" + std::string(JsonText::kMaxDepth, '{'), 1, 14 + JsonText::kMaxDepth - 1, "nested more"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    try {
      JsonText::Parse(c.text);
      ADD_FAILURE() << "read";
    } catch (const engine::JsonTextError& error) {
      EXPECT_EQ(error.Line(), c.line) << error.what();
      EXPECT_EQ(error.Column(), c.column) << error.what();
      EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
      EXPECT_EQ(std::string(error.what()).find("json.exception"), std::string::npos) << "nlohmann's own prefix";
    }
  }
  // Brackets inside strings are text, and a byte-order mark is taken.
  const std::string inString = "[\"" + std::string(1000, '[') + "\"]";
  EXPECT_EQ(JsonText::Parse(inString)[0].get<std::string>(), std::string(1000, '['));
  EXPECT_EQ(JsonText::Parse(bom + "{\"bom\": 1}")["bom"], 1);
  EXPECT_EQ(JsonText::Checked(bom + "[]"), "[]");
}

// Every designer file the game ships reads as nlohmann reads it.
TEST(JsonTextTest, ReadsEveryShippedDesignerFileAsNlohmannDoes) {
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::AssetPaths::Root())) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    const std::optional<std::string> text = engine::FileSystem::ReadAllText(entry.path());
    ASSERT_TRUE(text);
    ExpectSameTree(JsonText::Parse(*text), Json::parse(*text));
    ++files;
  }
  EXPECT_GT(files, 10u);
}

}  // namespace
