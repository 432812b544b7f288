#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The keys written twice in one JSON object of a designer file. A reader keeps one of
// the two values and drops the other without a word, so a designer who sets a field
// twice sees one of the edits do nothing; validate-data names each.
//
//   DuplicateKeys::In(R"({"a": 1, "b": {"c": 2, "c": 3}})")  // {"/b/c"}
class DuplicateKeys {
 public:
  // The JSON pointer of each second (third...) key, in the order of the text. Text that
  // is not JSON gives what was found before the fault; its loader reports the fault.
  static std::vector<std::string> In(std::string_view text);
};

}  // namespace app
