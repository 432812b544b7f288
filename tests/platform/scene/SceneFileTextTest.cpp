/*
 * Checks the text a designer file is written as. Each case holds a JSON value and the exact text
 * expected for it; the text is then parsed again and compared key by key with the value, so layout
 * and content are checked in one pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/SceneFileText.h"

namespace {

using engine::SceneJson;

// The text a designer file is written as: what reads back, and how it is laid out.
TEST(SceneFileTextTest, WritesFilesThatReadBackTheSameAndKeepsShortThingsOnOneLine) {
  const std::string longText(150, 'x');
  struct Case {
    const char* what;
    SceneJson file;
    std::string expected;
  };
  const Case cases[] = {
      {"short lists and small objects on one line",
       SceneJson::parse(R"({"position": [0.5, -2], "components": [{"type": "Camera"}]})"),
       "{\n  \"position\": [0.5, -2],\n  \"components\": [{\"type\": \"Camera\"}]\n}\n"},
      {"floats as short as they read back", SceneJson{{"_value", static_cast<double>(0.21f)}}, "{\"_value\": 0.21}\n"},
      {"a text longer than a line stays whole on its own line", SceneJson{{"_text", longText}},
       "{\n  \"_text\": \"" + longText + "\"\n}\n"},
      {"a long text inside a list", SceneJson{{"_options", {longText, "May"}}},
       "{\n  \"_options\": [\n    \"" + longText + "\",\n    \"May\"\n  ]\n}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = engine::SceneFileText(c.file);
    EXPECT_EQ(c.expected, text);
    // Read back, every value is the float the file held.
    const SceneJson back = SceneJson::parse(text);
    // Sizes first: the loop visits the original's keys and would miss extra ones.
    ASSERT_EQ(c.file.size(), back.size());
    for (const auto& [key, value] : c.file.items()) {
      // The text "0.21" parses to a double slightly different from 0.21f widened to double, so
      // floats are compared as floats, where both are the same number.
      if (value.is_number_float())
        EXPECT_EQ(value.get<float>(), back[key].get<float>()) << key;
      else
        EXPECT_EQ(value, back[key]) << key;
    }
  }
}

}  // namespace
