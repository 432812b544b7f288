/*
 * Checks which repeated keys app::DuplicateKeys::In finds in a JSON text and the path it reports
 * for each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DuplicateKeys.h"

namespace {

TEST(DuplicateKeysTest, EachRepeatedKeyIsNamedByItsPlace) {
  const struct {
    const char* text;
    // One path per repeat, so a key present three times is listed twice; inside a path, a key's
    // "/" becomes "~1" and its "~" becomes "~0".
    std::vector<std::string> repeated;
  } cases[] = {
      {R"({"a": 1, "b": 2})", {}},
      {R"({"a": 1, "a": 2})", {"/a"}},
      {R"({"a": 1, "a": 2, "a": 3})", {"/a", "/a"}},
      {R"({"a": {"k": 1}, "b": {"k": 1}})", {}},
      {R"({"children": [{"name": "x"}, {"name": "y", "name": "z"}]})", {"/children/1/name"}},
      {R"([[1, 2], {"p": [], "p": {}}])", {"/1/p"}},
      {R"({"a/b": 1, "a/b": 2, "c~d": 1, "c~d": 2})", {"/a~1b", "/c~0d"}},
      {R"({"a": {"b": 1, "b": 2}, "a": 3})", {"/a/b", "/a"}},
      {R"({"a": 1, "a": 2, "not json)", {"/a"}},
  };
  for (const auto& c : cases) EXPECT_EQ(app::DuplicateKeys::In(c.text), c.repeated) << c.text;
}

}  // namespace
